/*
 * Builds animator controllers from in-code tables: each Make function fills a definition with
 * parameters, states with their clips, and transitions, then turns it into a read-only controller.
 * The public getters keep one controller each in a local static, so the tables run on first use
 * and later calls share the result. Behaviours drive them only through parameter names, and curves
 * reach their targets by child path and property name, so a renamed trigger, child or property
 * must change on both sides. An empty path means the animated object itself.
 */
#include "scenes/RoomAnimations.h"

#include <string>
#include <vector>

#include "platform/anim/AnimatedProperties.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"

using engine::AnimationClip;
using engine::AnimationCurve;
using engine::AnimatorConditionMode;
using engine::AnimatorControllerDef;
using engine::AnimatorParameterType;
using engine::AnimatorTransition;
using Controller = std::shared_ptr<const engine::AnimatorController>;

namespace {

// One curve as a row: where, what, then (time, value) pairs.
AnimationCurve Curve(std::string path, std::string property, std::vector<engine::Keyframe> keys) {
  return AnimationCurve{std::move(path), std::move(property), std::move(keys)};
}

AnimationClip Clip(std::string name, std::vector<AnimationCurve> curves) {
  return AnimationClip{std::move(name), std::move(curves), {}};
}

// Starts from whatever state is playing, and may re-enter its own target: a second task finished
// 0.1 s into the 0.3 s pulse starts the pulse again instead of being swallowed.
AnimatorTransition OnTrigger(const std::string& trigger, const std::string& to) {
  return {.from = engine::kAnyState, .to = to, .conditions = {{trigger, AnimatorConditionMode::If, 0}},
          .canTransitionToSelf = true};
}

// Has no condition, only an exit time of 1, which is one full run of the clip, so the state leaves
// by itself without a parameter being set.
AnimatorTransition AtEnd(const std::string& from, const std::string& to) {
  return {.from = from, .to = to, .hasExitTime = true, .exitTime = 1};
}

// The pointer fades through its UI group; the pop-ups register the same
// property, whichever comes first.
void EnsureAlphaProperty() {
  // The lookup keeps a handler that is already registered. The one added here passes over objects
  // without a CanvasGroup.
  if (engine::AnimatedProperties::Find("alpha")) return;
  engine::AnimatedProperties::Register("alpha", [](engine::GameObject* object, float value) {
    if (auto* group = object->GetComponent<engine::CanvasGroup>()) group->alpha = value;
  });
}

Controller MakeTaskCounter() {
  AnimatorControllerDef def{.name = "TaskCounter"};
  def.parameters = {{"tTaskCompleted", AnimatorParameterType::Trigger, 0},
                    {"tAllTasksCompleted", AnimatorParameterType::Trigger, 0}};
  // Both clips begin and end at scale 1, so the counter never stays enlarged. The cheer has no way
  // back to Idle and needs none: its last keys are already the rest pose, scale 1 and angle 0.
  def.states = {
      {"Idle", Clip("Idle", {Curve("", "scale", {{0, 1}})}), 1, false},
      {"TaskCompleted", Clip("Pulse", {Curve("", "scale", {{0, 1}, {0.12f, 1.15f}, {0.3f, 1}})}), 1, false},
      {"AllTasksCompleted",
       Clip("Cheer", {Curve("", "scale", {{0, 1}, {0.15f, 1.2f}, {0.3f, 1.05f}, {0.45f, 1.2f}, {0.7f, 1}}),
                      Curve("", "angle", {{0, 0}, {0.15f, -6}, {0.3f, 6}, {0.45f, -6}, {0.7f, 0}})}),
       1, false},
  };
  def.transitions = {OnTrigger("tTaskCompleted", "TaskCompleted"), OnTrigger("tAllTasksCompleted", "AllTasksCompleted"),
                     AtEnd("TaskCompleted", "Idle")};
  return engine::AnimatorController::Make(std::move(def));
}

Controller MakeTimeBlink() {
  AnimatorControllerDef def{.name = "TimeBlink"};
  def.parameters = {{"bTimerBlink", AnimatorParameterType::Bool, 0}};
  def.states = {
      {"Steady", Clip("Steady", {Curve("", "scale", {{0, 1}})}), 1, false},
      {"Blink", Clip("Blink", {Curve("", "scale", {{0, 1}, {0.25f, 1.2f}, {0.5f, 1}})}), 1, true},
  };
  // A bool stays set, unlike a trigger, so these rows name their source state. A row from any
  // state that may re-enter itself could restart the blink over and over while the flag is on.
  def.transitions = {
      {.from = "Steady", .to = "Blink", .conditions = {{"bTimerBlink", AnimatorConditionMode::If, 0}}},
      {.from = "Blink", .to = "Steady", .conditions = {{"bTimerBlink", AnimatorConditionMode::IfNot, 0}}},
  };
  return engine::AnimatorController::Make(std::move(def));
}

Controller MakeMoreOptions() {
  AnimatorControllerDef def{.name = "MoreOptions"};
  def.parameters = {{"tShow", AnimatorParameterType::Trigger, 0}, {"tHide", AnimatorParameterType::Trigger, 0}};
  // Show and Hide hold their last key, which keeps the row open at 1 or folded at 0. Hide starts
  // from full width, so it suits an open row; on a folded one it would first jump open.
  def.states = {
      {"Hidden", Clip("Hidden", {Curve("", "scale.x", {{0, 0}})}), 1, false},
      {"Show", Clip("Show", {Curve("", "scale.x", {{0, 0}, {0.15f, 1.08f}, {0.22f, 1}})}), 1, false},
      {"Hide", Clip("Hide", {Curve("", "scale.x", {{0, 1}, {0.15f, 0}})}), 1, false},
  };
  def.transitions = {OnTrigger("tShow", "Show"), OnTrigger("tHide", "Hide")};
  return engine::AnimatorController::Make(std::move(def));
}

Controller MakePointer() {
  // Comes first so that "alpha" is known before the clips below name it.
  EnsureAlphaProperty();
  AnimatorControllerDef def{.name = "Pointer"};
  def.parameters = {{"tStart", AnimatorParameterType::Trigger, 0}, {"tDrag", AnimatorParameterType::Trigger, 0},
                    {"tRelease", AnimatorParameterType::Trigger, 0}, {"tFadeOut", AnimatorParameterType::Trigger, 0}};
  // Each state keys both the alpha and the hand's scale, even where one stays constant. That is
  // how Tap brings back a pointer that FadeOut left at alpha 0. Drag ends with the hand at 0.8 and
  // Release starts there, so letting go shows no jump.
  def.states = {
      {"Idle", Clip("Idle", {Curve("", "alpha", {{0, 1}}), Curve("Hand", "scale", {{0, 1}})}), 1, false},
      {"Tap", Clip("Tap", {Curve("", "alpha", {{0, 1}}), Curve("Hand", "scale", {{0, 1}, {0.3f, 0.8f}, {0.6f, 1}})}), 1,
       true},
      {"Drag", Clip("Drag", {Curve("", "alpha", {{0, 1}}), Curve("Hand", "scale", {{0, 1}, {0.15f, 0.8f}})}), 1, false},
      {"Release", Clip("Release", {Curve("", "alpha", {{0, 1}}), Curve("Hand", "scale", {{0, 0.8f}, {0.2f, 1}})}), 1,
       false},
      {"FadeOut", Clip("FadeOut", {Curve("", "alpha", {{0, 1}, {0.5f, 0}}), Curve("Hand", "scale", {{0, 1}})}), 1,
       false},
  };
  def.transitions = {OnTrigger("tStart", "Tap"), OnTrigger("tDrag", "Drag"), OnTrigger("tRelease", "Release"),
                     OnTrigger("tFadeOut", "FadeOut")};
  return engine::AnimatorController::Make(std::move(def));
}

Controller MakeToolClean() {
  const float t = RoomAnimations::kToolCleanSeconds;
  AnimatorControllerDef def{.name = "ToolClean"};
  def.parameters = {{"tDusterClean", AnimatorParameterType::Trigger, 0},
                    {"tLeftRightClean", AnimatorParameterType::Trigger, 0},
                    {"tUpDownClean", AnimatorParameterType::Trigger, 0}};
  // A wipe: four strokes, back to rest at the end.
  auto strokes = [t](float amplitude) {
    // The first and last moves cover half a stroke in half the time, which keeps the pace even.
    // With t = 0.8 and amplitude 20 the keys are 0 at 0 s, 20 at 0.1, -20 at 0.3, 20 at 0.5, -20
    // at 0.7 and 0 at 0.8.
    return std::vector<engine::Keyframe>{{0, 0},          {t * 0.125f, amplitude}, {t * 0.375f, -amplitude},
                                         {t * 0.625f, amplitude}, {t * 0.875f, -amplitude}, {t, 0}};
  };
  def.states = {
      {"Idle", Clip("Idle", {Curve("", "angle", {{0, 0}}), Curve("", "position.x", {{0, 0}}),
                             Curve("", "position.y", {{0, 0}})}),
       1, false},
      {"DusterClean", Clip("DusterClean", {Curve("", "angle", strokes(20))}), 1, false},
      {"LeftRightClean", Clip("LeftRightClean", {Curve("", "position.x", strokes(14))}), 1, false},
      {"UpDownClean", Clip("UpDownClean", {Curve("", "position.y", strokes(14))}), 1, false},
  };
  // Each wipe moves a single property and hands over to Idle, which keys all three to 0, so the
  // next wipe starts from rest whichever one ran before.
  def.transitions = {OnTrigger("tDusterClean", "DusterClean"), OnTrigger("tLeftRightClean", "LeftRightClean"),
                     OnTrigger("tUpDownClean", "UpDownClean"),  AtEnd("DusterClean", "Idle"),
                     AtEnd("LeftRightClean", "Idle"),           AtEnd("UpDownClean", "Idle")};
  return engine::AnimatorController::Make(std::move(def));
}

}  // namespace

Controller RoomAnimations::TaskCounter() {
  static const Controller made = MakeTaskCounter();
  return made;
}

Controller RoomAnimations::TimeBlink() {
  static const Controller made = MakeTimeBlink();
  return made;
}

Controller RoomAnimations::MoreOptions() {
  static const Controller made = MakeMoreOptions();
  return made;
}

// The first call also makes sure the "alpha" property is registered.
Controller RoomAnimations::Pointer() {
  static const Controller made = MakePointer();
  return made;
}

Controller RoomAnimations::ToolClean() {
  static const Controller made = MakeToolClean();
  return made;
}
