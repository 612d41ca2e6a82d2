/*
 * Steps the enabled animators in one pass: UpdateAll picks the clock, and Tick advances the state
 * machine, sends the events it reports, then writes the pose. Animators join a shared list on
 * construction and leave it on destruction. NextMoveOfAll asks that list for the earliest frame
 * needed, so settled or disabled animators do not force one.
 */
#include "platform/anim/Animator.h"

#include <cmath>

#include "platform/anim/AnimatedProperties.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/WorldUpdatedList.h"

namespace engine {
namespace {

WorldUpdatedList<Animator>& Live() {
  static WorldUpdatedList<Animator> live;
  return live;
}

}  // namespace

Animator::Animator() {
  Live().Add(this, Phase::AfterUpdate, &Animator::UpdateAll, &Animator::NextMoveOfAll);
}

Animator::Animator(std::shared_ptr<const AnimatorController> controller) : Animator() {
  SetController(std::move(controller));
}

Animator::~Animator() {
  Live().Remove(this);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  machine_.SetController(std::move(controller));
  warnedBinding_ = false;
}

void Animator::OnEnable() {
  if (enabledBefore_) machine_.Reset();
  enabledBefore_ = true;
}

void Animator::Tick(float seconds) {
  // The bad value is overwritten, so a speed of -1 or NaN warns once and not on every frame.
  if (!std::isfinite(speed) || speed < 0) {
    Debug::LogWarning("Animator on " + gameObject()->name + ": bad speed; using 1");
    speed = 1;
  }
  machine_.Advance(seconds * speed, [this](const AnimationEvent& e) {
    gameObject()->SendMessage(e.function, e.argument);
    // The handler may have switched this animator or its object off.
    return isActiveAndEnabled();
  });
  if (isActiveAndEnabled()) ApplyPose();
}

void Animator::ApplyPose() {
  const AnimatorState* state = machine_.currentState();
  if (!state) return;
  const float t = machine_.clipTime();
  for (const AnimationCurve& curve : state->clip.curves) {
    // Evaluate gives 0 without keys, so an empty curve would otherwise write 0, collapsing a scale
    // for instance.
    if (curve.keys.empty()) continue;
    Transform* target = curve.path.empty() ? transform() : transform()->Find(curve.path);
    const AnimatedProperties::Setter* set = AnimatedProperties::Find(curve.property);
    if (!target || !set) {
      // One flag covers all curves, so after the first missing target or property the rest are
      // skipped silently until SetController clears it.
      if (!warnedBinding_)
        Debug::LogWarning("Animator on " + gameObject()->name + ": state " + state->name + " animates " +
                          (target ? "an unknown property " + curve.property : "a missing child " + curve.path));
      warnedBinding_ = true;
      continue;
    }
    (*set)(target->gameObject(), curve.Evaluate(t));
  }
}

NextStep Animator::NextMove() const {
  if (!isActiveAndEnabled() || machine_.IsSettled(speed == 0)) return NextStep::UntilEvent();
  // Unscaled time runs on while the game's clock stands still, so waiting for a game frame would
  // stall these animators.
  return updateMode == UpdateMode::UnscaledTime ? NextStep::Now() : NextStep::EveryGameFrame();
}

NextStep Animator::NextMoveOfAll() {
  return Live().Earliest([](const Animator* a) { return a->NextMove(); });
}

void Animator::UpdateAll() {
  Live().ForEach([](Animator* a) {
    if (a->isActiveAndEnabled())
      a->Tick(a->updateMode == UpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
  });
}

}  // namespace engine
