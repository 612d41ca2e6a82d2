/*
 * Keeps a component's enabled flag, its tables of named handlers and its list of timed calls.
 * Activation and routines are handed to the current World, so those paths need one to exist, while
 * Invoke and its relatives only edit the list held here.
 */
#include "platform/core/Behaviour.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace engine {

Behaviour::~Behaviour() {
  // The check lets a behaviour be destroyed when there is no current world.
  if (World::HasCurrent()) World::Current().OnBehaviourGone(this);
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && gameObject() && gameObject()->activeInHierarchy();
}

// Both bits start set, and each base method clears its own when it runs. A class overriding only
// Update keeps bit 1 and so always answers Now.
NextStep Behaviour::NextUpdateDue() const { return ownFrameWork_ != 0 ? NextStep::Now() : NextStep::UntilEvent(); }

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Under an inactive object only the flag changes and no callback runs.
  if (!gameObject() || !gameObject()->activeInHierarchy()) return;
  if (enabled) World::Current().ActivateBehaviour(this);
  else if (onEnableCalled_) {
    // Cleared before the call, so code reached from OnDisable already finds the earlier OnEnable
    // paired off.
    onEnableCalled_ = false;
    OnDisable();
  }
}

bool Behaviour::ReceiveMessage(const std::string& name, const MessageArg& arg) {
  const auto it = messages_.find(name);
  if (it == messages_.end()) return false;
  // Copy: the handler may register or replace messages while it runs.
  const auto handler = it->second;
  handler(arg);
  return true;
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
  return World::Current().StartRoutine(this, "", std::move(routine));
}

RoutineHandle Behaviour::StartCoroutine(const std::string& name, Routine routine) {
  return World::Current().StartRoutine(this, name, std::move(routine));
}

RoutineHandle Behaviour::StartCoroutine(const std::string& name) {
  const auto it = routines_.find(name);
  if (it == routines_.end()) {
    Debug::LogWarning("StartCoroutine: no routine named " + name);
    return {};
  }
  return World::Current().StartRoutine(this, name, it->second());
}

// A null name stands for all of this behaviour's routines, as StopAllCoroutines uses it.
void Behaviour::StopCoroutine(const std::string& name) { World::Current().StopRoutines(this, &name); }
void Behaviour::StopCoroutine(RoutineHandle handle) { World::Current().StopRoutine(handle.id); }
void Behaviour::StopAllCoroutines() { World::Current().StopRoutines(this, nullptr); }
bool Behaviour::IsRunning(const std::string& name) const { return World::Current().IsRoutineRunning(this, name); }

// The name is not looked up here, and repeated calls queue separate entries, which CancelInvoke
// removes together. A negative delay counts as 0: at time 10, a delay of -2 is due at 10.
void Behaviour::Invoke(const std::string& method, float delay) {
  invokes_.push_back({method, Time::time() + std::max(0.0f, delay), -1, Time::frameCount()});
}

void Behaviour::InvokeRepeating(const std::string& method, float delay, float rate) {
  // A negative rate in an entry marks a single call, and zero gives no period to repeat by, so
  // neither may be queued.
  if (rate <= 0) {
    Debug::LogWarning("InvokeRepeating " + method + ": the rate must be above zero");
    return;
  }
  invokes_.push_back({method, Time::time() + std::max(0.0f, delay), rate, Time::frameCount()});
}

void Behaviour::CancelInvoke(const std::string& method) {
  std::erase_if(invokes_, [&](const PendingInvoke& p) { return p.method == method; });
}

void Behaviour::CancelInvoke() { invokes_.clear(); }

bool Behaviour::IsInvoking(const std::string& method) const {
  return std::any_of(invokes_.begin(), invokes_.end(), [&](const PendingInvoke& p) { return p.method == method; });
}

}  // namespace engine
