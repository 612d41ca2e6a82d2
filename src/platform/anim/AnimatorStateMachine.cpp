/*
 * Plays one controller: the setters write values_, and Advance reads them while it moves state_
 * and normalized_ on. Each pass of Advance tries TakeTransition, asks NextPoint how far time may
 * go, fires the events there and tries the rows again. IsSettled judges by the same rules whether
 * there is anything left to do, without changing state. Reset, which SetController calls, sizes
 * values_ to the controller's parameters, so one index fits both. A change in generation_ tells a
 * running Advance that an event has restarted the machine.
 */
#include "platform/anim/AnimatorStateMachine.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Log.h"

namespace engine {
namespace {
// Slack for comparing normalized times summed from float frame steps.
constexpr double kEpsilon = 1e-6;
// A machine whose rows bounce between states without time passing would
// spin forever; past this many steps in one Advance the rest is dropped.
constexpr int kMaxSteps = 1000;

const char* TypeName(AnimatorParameterType t) {
  switch (t) {
    case AnimatorParameterType::Trigger: return "trigger";
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Int: return "int";
    case AnimatorParameterType::Float: return "float";
  }
  return "?";
}
}  // namespace

void AnimatorStateMachine::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  Reset();
}

void AnimatorStateMachine::Reset() {
  // Counted up even when there is no controller, so that an Advance whose event called Reset sees
  // the change and stops.
  ++generation_;
  values_.clear();
  state_ = -1;
  normalized_ = 0;
  entryPending_ = false;
  if (!controller_) return;
  for (const auto& p : controller_->parameters()) values_.push_back(p.defaultValue);
  if (!controller_->states().empty()) Enter(0, 0);
}

// The one gate for access by name. The type must match exactly, so SetInteger on a float parameter
// warns and changes nothing, and the getters fall back to false or 0.
int AnimatorStateMachine::Parameter(const std::string& name, Type type) const {
  if (!controller_) {
    Debug::LogWarning("Animator: no controller; parameter " + name + " ignored");
    return -1;
  }
  const int p = controller_->FindParameter(name);
  if (p < 0) {
    Debug::LogWarning("Animator " + controller_->name() + ": parameter " + name + " does not exist");
    return -1;
  }
  const Type actual = controller_->parameters()[p].type;
  if (actual != type) {
    Debug::LogWarning("Animator " + controller_->name() + ": parameter " + name + " is a " + TypeName(actual) +
                      ", not a " + TypeName(type));
    return -1;
  }
  return p;
}

void AnimatorStateMachine::SetTrigger(const std::string& name) {
  if (const int p = Parameter(name, Type::Trigger); p >= 0) values_[p] = 1;
}
void AnimatorStateMachine::ResetTrigger(const std::string& name) {
  if (const int p = Parameter(name, Type::Trigger); p >= 0) values_[p] = 0;
}
bool AnimatorStateMachine::IsTriggerSet(const std::string& name) const {
  const int p = Parameter(name, Type::Trigger);
  return p >= 0 && values_[p] != 0;
}
void AnimatorStateMachine::SetBool(const std::string& name, bool value) {
  if (const int p = Parameter(name, Type::Bool); p >= 0) values_[p] = value ? 1 : 0;
}
bool AnimatorStateMachine::GetBool(const std::string& name) const {
  const int p = Parameter(name, Type::Bool);
  return p >= 0 && values_[p] != 0;
}
void AnimatorStateMachine::SetInteger(const std::string& name, int value) {
  if (const int p = Parameter(name, Type::Int); p >= 0) values_[p] = value;
}
int AnimatorStateMachine::GetInteger(const std::string& name) const {
  const int p = Parameter(name, Type::Int);
  return p >= 0 ? static_cast<int>(values_[p]) : 0;
}
void AnimatorStateMachine::SetFloat(const std::string& name, float value) {
  if (!std::isfinite(value)) {
    Debug::LogWarning("Animator: parameter " + name + " given a value that is not a number; ignored");
    return;
  }
  if (const int p = Parameter(name, Type::Float); p >= 0) values_[p] = value;
}
float AnimatorStateMachine::GetFloat(const std::string& name) const {
  const int p = Parameter(name, Type::Float);
  return p >= 0 ? static_cast<float>(values_[p]) : 0.0f;
}

void AnimatorStateMachine::Play(const std::string& state, float normalizedTime) {
  const int s = controller_ ? controller_->FindState(state) : -1;
  if (s < 0) {
    Debug::LogWarning("Animator " + (controller_ ? controller_->name() : std::string("(none)")) +
                      ": no state " + state + " to play");
    return;
  }
  // Bumped only once the state is known to exist, so a Play with an unknown name inside an event
  // does not end the running Advance.
  ++generation_;
  Enter(s, std::isfinite(normalizedTime) ? std::max(0.0f, normalizedTime) : 0.0);
}

// Leaves generation_ alone, so a transition taken inside Advance does not stop it. The pending
// entry makes events at exactly the start time fire, even when no seconds are left.
void AnimatorStateMachine::Enter(int state, double normalized) {
  state_ = state;
  normalized_ = normalized;
  entryPending_ = true;
}

const AnimatorState* AnimatorStateMachine::currentState() const {
  return controller_ && state_ >= 0 ? &controller_->states()[state_] : nullptr;
}

std::string AnimatorStateMachine::currentStateName() const {
  const AnimatorState* s = currentState();
  return s ? s->name : "";
}

float AnimatorStateMachine::currentStateLength() const {
  const AnimatorState* s = currentState();
  if (!s) return 0;
  const float length = controller_->ClipLength(state_);
  return s->speed > 0 ? length / s->speed : length;
}

float AnimatorStateMachine::clipTime() const {
  const AnimatorState* s = currentState();
  if (!s) return 0;
  const double length = s->clip.Length();
  if (length <= 0) return 0;
  // At 2.25 in a 2 s clip, a looping state gives 0.25 * 2 = 0.5 s, while one that does not loop
  // stays at 2 s.
  const double n = s->loop ? normalized_ - std::floor(normalized_) : std::min(normalized_, 1.0);
  return static_cast<float>(n * length);
}

bool AnimatorStateMachine::Holds(const AnimatorController::Condition& c) const {
  const double v = values_[c.parameter];
  switch (c.mode) {
    case AnimatorConditionMode::If: return v != 0;
    case AnimatorConditionMode::IfNot: return v == 0;
    case AnimatorConditionMode::Greater: return v > c.threshold;
    case AnimatorConditionMode::Less: return v < c.threshold;
    // Values are held as doubles, so both sides are made whole first: a threshold of 2.6 rounds to
    // 3 and matches the value 3.
    case AnimatorConditionMode::Equals: return static_cast<int>(v) == static_cast<int>(std::lround(c.threshold));
    case AnimatorConditionMode::NotEqual: return static_cast<int>(v) != static_cast<int>(std::lround(c.threshold));
  }
  return false;
}

// Whether `at` is one of the times a looping state passes `point`:
// point, point + 1, point + 2, ...
bool AnimatorStateMachine::OnPoint(double point, double at) const {
  // Without this, a point of 1.5 would match 0.5, as the difference of -1 is whole too.
  if (at < point - kEpsilon) return false;
  const double d = at - point;
  return std::fabs(d - std::round(d)) < kEpsilon;
}

// Finds the nearest event or exit time ahead as a normalized time, or nothing when it lies beyond
// `end`. Row conditions are not looked at: time has to stop at each exit time so that
// TakeTransition can test them there.
std::optional<double> AnimatorStateMachine::NextPoint(double end, bool entry) const {
  const AnimatorState& s = controller_->states()[state_];
  const double length = controller_->ClipLength(state_);
  double best = std::numeric_limits<double>::infinity();
  // The first time after now (or from now on, for a state's start events)
  // that the state reaches `point`.
  auto consider = [&](double point, bool inclusive) {
    double at = point;
    if (s.loop) {
      // k is the number of whole loops to add. At 1.25 with a point at 0.25, the inclusive form
      // gives k = 1 and stays at 1.25, while the other gives 2 and moves on to 2.25. The lower
      // limit of 0 keeps a point of 1.5 from being reached at 0.5, in the first loop.
      const double k = inclusive ? std::ceil(normalized_ - point - kEpsilon) : std::floor(normalized_ - point + kEpsilon) + 1;
      at = point + std::max(0.0, k);
    } else if (inclusive ? at < normalized_ - kEpsilon : at <= normalized_ + kEpsilon) {
      return;
    }
    best = std::min(best, at);
  };
  for (const AnimationEvent& e : s.clip.events) consider(e.time / length, entry);
  for (const auto& row : controller_->rows())
    if (row.hasExitTime && (row.from == state_ || row.from == AnimatorController::kAny)) consider(row.exitTime, false);
  if (best <= end + kEpsilon) return best;
  return std::nullopt;
}

bool AnimatorStateMachine::TakeTransition(std::optional<double> at) {
  const AnimatorState& s = controller_->states()[state_];
  for (const auto& row : controller_->rows()) {
    if (row.from != AnimatorController::kAny && row.from != state_) continue;
    if (row.from == AnimatorController::kAny && row.to == state_ && !row.canTransitionToSelf) continue;
    if (row.hasExitTime) {
      // Without looping, an exit time stays reached, so the conditions may come true later. A
      // looping state needs `at`, the point just arrived at; if the conditions fail there, the row
      // waits for the next loop.
      const bool reached = s.loop ? at && OnPoint(row.exitTime, *at) : normalized_ >= row.exitTime - kEpsilon;
      if (!reached) continue;
    }
    if (!std::all_of(row.conditions.begin(), row.conditions.end(), [&](const auto& c) { return Holds(c); })) continue;
    // Cleared only after every condition held, so a row that fails on another condition leaves its
    // trigger set.
    for (const auto& c : row.conditions)
      if (controller_->parameters()[c.parameter].type == AnimatorParameterType::Trigger) values_[c.parameter] = 0;
    Enter(row.to, 0);
    return true;
  }
  return false;
}

// The rows TakeTransition(nullopt) would take at the start of an Advance;
// a looping state's exit time is a point ahead instead (NextPoint).
bool AnimatorStateMachine::CanFireNow() const {
  // Makes the same tests as TakeTransition but clears no trigger. The two must change together, or
  // IsSettled could report rest while a row is ready.
  const AnimatorState& s = controller_->states()[state_];
  for (const auto& row : controller_->rows()) {
    if (row.from != AnimatorController::kAny && row.from != state_) continue;
    if (row.from == AnimatorController::kAny && row.to == state_ && !row.canTransitionToSelf) continue;
    if (row.hasExitTime && (s.loop || normalized_ < row.exitTime - kEpsilon)) continue;
    if (std::all_of(row.conditions.begin(), row.conditions.end(), [&](const auto& c) { return Holds(c); })) return true;
  }
  return false;
}

bool AnimatorStateMachine::PoseHoldsStill() const {
  const AnimatorState& s = controller_->states()[state_];
  if (!s.loop && normalized_ >= 1) return true;  // the last pose is held
  // Keys are joined by straight lines: the pose holds while every key still
  // to come has the value sampled now (for a loop: every key of the clip).
  const float from = s.loop ? -1.0f : clipTime();
  // With values 0, 5, 5 at 0, 1 and 2 s, a state that does not loop holds still at 1.2 s, but a
  // looping one does not, since it comes back to the 0.
  for (const AnimationCurve& curve : s.clip.curves) {
    const float value = s.loop ? (curve.keys.empty() ? 0 : curve.keys.front().value) : curve.Evaluate(from);
    for (const Keyframe& key : curve.keys)
      if (key.time > from && key.value != value) return false;
  }
  return true;
}

bool AnimatorStateMachine::IsSettled(bool frozen) const {
  if (!controller_ || state_ < 0) return true;
  // Tested before the frozen check, because start events and rows without an exit time need no
  // time to pass.
  if (entryPending_ || CanFireNow()) return false;
  const float speed = controller_->states()[state_].speed;
  if (frozen || speed == 0) return true;
  if (speed < 0) return false;
  const std::optional<double> ahead = NextPoint(std::numeric_limits<double>::infinity(), false);
  // With an infinite end, NextPoint returns infinity rather than nothing when no point is ahead,
  // hence the isfinite test.
  return !(ahead && std::isfinite(*ahead)) && PoseHoldsStill();
}

void AnimatorStateMachine::Advance(float seconds, const EventSink& sink) {
  // An event may swap the controller; this one must outlive the loop.
  const std::shared_ptr<const AnimatorController> controller = controller_;
  if (!controller || state_ < 0) return;
  const uint64_t generation = generation_;
  // Negative or non-finite seconds count as 0; rows that are ready and pending start events still
  // run.
  double remaining = std::isfinite(seconds) ? std::max(0.0, static_cast<double>(seconds)) : 0.0;
  for (int step = 0;; ++step) {
    if (step == kMaxSteps) {
      Debug::LogWarning("Animator " + controller->name() + ": transitions do not settle in state " +
                        currentStateName() + "; rest of the frame dropped");
      return;
    }
    if (TakeTransition(std::nullopt)) continue;
    // A pending entry earns one more pass, so a state entered at the very end of the frame still
    // fires its start events.
    if (remaining <= 0 && !entryPending_) return;
    const AnimatorState& s = controller->states()[state_];
    const double rate = s.speed / controller->ClipLength(state_);  // normalized units per second
    const double end = normalized_ + remaining * rate;
    const bool entry = entryPending_;
    const std::optional<double> point = NextPoint(end, entry);
    // Cleared before the sink runs: a Play in an event sets it again for the new state, and that
    // must last.
    entryPending_ = false;
    if (!point) {
      normalized_ = end;
      remaining = 0;
      continue;  // rows may still fire at the new time
    }
    // With a rate of 0.5 and 1 s left, going from 0 to 0.25 uses 0.5 s and leaves 0.5 s. At rate 0
    // the rest is dropped, which also avoids dividing by zero.
    remaining = rate > 0 ? std::max(0.0, remaining - (*point - normalized_) / rate) : 0.0;
    normalized_ = *point;
    const double length = controller->ClipLength(state_);
    for (const AnimationEvent& e : s.clip.events) {
      const double at = e.time / length;
      const bool here = s.loop ? OnPoint(at, *point) : std::fabs(at - *point) < kEpsilon;
      if (!here) continue;
      // Once the generation has changed, state_ and normalized_ belong to the new play, so the
      // events left at this point and the rest of the frame are dropped.
      if (!sink(e) || generation_ != generation) return;
    }
    // Passing the point lets a looping state's exit rows match; the result is not needed, since
    // the loop goes on either way.
    TakeTransition(*point);
  }
}

}  // namespace engine
