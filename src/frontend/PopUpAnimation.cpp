/*
 * Builds the animation controllers that open and close pop-up panels and fits them to a panel.
 * Attach chooses which object grows, adds the components the clips need, then takes its controller
 * from Controller. That method makes sure the alpha property exists, then looks in its cache and
 * builds clips, states and transitions only on a miss. Panels with equal holder paths and state
 * names therefore play the same object.
 */
#include "frontend/PopUpAnimation.h"

#include <map>

#include "platform/anim/AnimatedProperties.h"
#include "platform/ui/CanvasGroup.h"

using engine::AnimationClip;
using engine::AnimationCurve;
using engine::AnimatorConditionMode;
using engine::AnimatorControllerDef;
using engine::AnimatorParameterType;

namespace {

constexpr float kSmallScale = 0.7f;
constexpr float kOvershoot = 1.05f;

// Key times are fractions of the length. With 0.3 s the scale goes from 0.7 to 1.05 at about 0.2 s
// and settles at 1, while alpha is full by 0.15 s, so the overshoot is seen at full opacity.
AnimationClip OpenClip(const std::string& holder) {
  const float t = PopUpAnimation::kOpenSeconds;
  AnimationClip clip;
  clip.name = "PopUpOpen";
  clip.curves = {
      AnimationCurve{holder, "scale", {{0, kSmallScale}, {t * 0.66f, kOvershoot}, {t, 1}}},
      AnimationCurve{"", "alpha", {{0, 0}, {t * 0.5f, 1}, {t, 1}}},
  };
  clip.events = {{t, "MenuOpened", {}}};
  return clip;
}

AnimationClip CloseClip(const std::string& holder) {
  const float t = PopUpAnimation::kCloseSeconds;
  AnimationClip clip;
  clip.name = "PopUpClose";
  clip.curves = {
      AnimationCurve{holder, "scale", {{0, 1}, {t, kSmallScale}}},
      AnimationCurve{"", "alpha", {{0, 1}, {t, 0}}},
  };
  clip.events = {{t, "MenuClosed", {}}};
  return clip;
}

// The fade drives the panel's UI group. The UI layer may register the
// property itself; until it has, the pop-ups bring their own.
void EnsureAlphaProperty() {
  // A setter that is already registered stays in force.
  if (engine::AnimatedProperties::Find("alpha")) return;
  engine::AnimatedProperties::Register("alpha", [](engine::GameObject* object, float value) {
    if (auto* group = object->GetComponent<engine::CanvasGroup>()) group->alpha = value;
  });
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> PopUpAnimation::Controller(const std::string& holderPath,
                                                                             const std::string& openState,
                                                                             const std::string& closeState) {
  // Panels share one controller per holder path and state names; it is read-only data.
  static std::map<std::string, std::shared_ptr<const engine::AnimatorController>> made;
  EnsureAlphaProperty();
  // The reference points into the map, so the assignment to slot further down fills the cache; a
  // new key starts as a null pointer.
  auto& slot = made[holderPath + "|" + openState + "|" + closeState];
  if (slot) return slot;
  AnimatorControllerDef def;
  def.name = "PopUp";
  def.parameters = {{"tOpen", AnimatorParameterType::Trigger, 0}, {"tClose", AnimatorParameterType::Trigger, 0}};
  def.states = {
      {"Idle", {}, 1, false},
      {openState, OpenClip(holderPath), 1, false},
      {closeState, CloseClip(holderPath), 1, false},
  };
  def.transitions = {
      {engine::kAnyState, openState, {{"tOpen", AnimatorConditionMode::If, 0}}},
      {engine::kAnyState, closeState, {{"tClose", AnimatorConditionMode::If, 0}}},
  };
  slot = engine::AnimatorController::Make(std::move(def));
  return slot;
}

engine::Animator* PopUpAnimation::Attach(engine::GameObject* panel, const std::string& openState,
                                         const std::string& closeState) {
  if (!panel) return nullptr;
  const std::string holder = panel->transform()->Find("AnimationHolder") ? "AnimationHolder" : "";
  // The setter registered above skips an object without a CanvasGroup, so the group must exist for
  // the fade to show.
  if (!panel->GetComponent<engine::CanvasGroup>()) panel->AddComponent<engine::CanvasGroup>();
  auto* animator = panel->GetComponent<engine::Animator>();
  if (!animator) animator = panel->AddComponent<engine::Animator>();
  animator->SetController(Controller(holder, openState, closeState));
  return animator;
}
