#include "platform/anim/Animator.h"

#include <cmath>
#include <vector>

#include "platform/anim/AnimatedProperties.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace engine {
namespace {

// Creation order. A destroyed animator leaves a null slot so a running
// update's indices stay valid; slots are compacted before each update.
std::vector<Animator*>& Live() {
  static std::vector<Animator*> live;
  return live;
}

// The system lives in the world's system list; the token dies with it, so a
// new world gets its own system with its first animator.
std::weak_ptr<int>& InstalledToken() {
  static std::weak_ptr<int> token;
  return token;
}

}  // namespace

Animator::Animator() {
  Live().push_back(this);
  if (InstalledToken().expired() && World::HasCurrent()) {
    auto token = std::make_shared<int>(0);
    InstalledToken() = token;
    World::Current().AddSystem(Phase::AfterUpdate, [token] { UpdateAll(); });
  }
}

Animator::Animator(std::shared_ptr<const AnimatorController> controller) : Animator() {
  SetController(std::move(controller));
}

Animator::~Animator() {
  for (Animator*& a : Live())
    if (a == this) a = nullptr;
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
    if (curve.keys.empty()) continue;
    Transform* target = curve.path.empty() ? transform() : transform()->Find(curve.path);
    const AnimatedProperties::Setter* set = AnimatedProperties::Find(curve.property);
    if (!target || !set) {
      if (!warnedBinding_)
        Debug::LogWarning("Animator on " + gameObject()->name + ": state " + state->name + " animates " +
                          (target ? "an unknown property " + curve.property : "a missing child " + curve.path));
      warnedBinding_ = true;
      continue;
    }
    (*set)(target->gameObject(), curve.Evaluate(t));
  }
}

void Animator::UpdateAll() {
  std::erase(Live(), nullptr);
  // Animators made during this update start in the next frame.
  const size_t count = Live().size();
  for (size_t i = 0; i < count; ++i) {
    Animator* a = Live()[i];
    if (!a || !a->isActiveAndEnabled()) continue;
    a->Tick(a->updateMode == UpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
  }
}

}  // namespace engine
