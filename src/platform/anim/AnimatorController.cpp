/*
 * Turns an authored definition into a table that a running machine can use by index. The
 * constructor takes over the parameters and states, repairs and sorts the states in place, and
 * resolves the transitions last, looking their names up in those two lists. The first match wins
 * in a lookup, so a duplicate keeps its slot but cannot be reached by name. Problems are logged
 * and the controller is still made.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace engine {
namespace {

// Floats get no equality test and triggers no IfNot; Resolve refuses such a condition, and the
// whole row goes with it.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
  using M = AnimatorConditionMode;
  using T = AnimatorParameterType;
  switch (type) {
    case T::Trigger: return mode == M::If;
    case T::Bool: return mode == M::If || mode == M::IfNot;
    case T::Int: return mode == M::Greater || mode == M::Less || mode == M::Equals || mode == M::NotEqual;
    case T::Float: return mode == M::Greater || mode == M::Less;
  }
  return false;
}

// Returns true when the order had to change, so the caller can warn. The stable sort keeps entries
// with equal times as authored, so two events at 0.5 s still fire in the order listed.
template <class T>
bool SortByTime(std::vector<T>& v) {
  auto earlier = [](const T& a, const T& b) { return a.time < b.time; };
  if (std::is_sorted(v.begin(), v.end(), earlier)) return false;
  std::stable_sort(v.begin(), v.end(), earlier);
  return true;
}

}  // namespace

AnimatorController::AnimatorController(AnimatorControllerDef def)
    : name_(std::move(def.name)), parameters_(std::move(def.parameters)), states_(std::move(def.states)) {
  CheckStates();
  CheckParameters();
  AddRows(def.transitions);
}

std::shared_ptr<const AnimatorController> AnimatorController::Make(AnimatorControllerDef def) {
  return std::make_shared<const AnimatorController>(std::move(def));
}

void AnimatorController::CheckStates() {
  if (states_.empty()) Debug::LogWarning("Animator " + name_ + ": no states; it will do nothing");
  for (size_t i = 0; i < states_.size(); ++i) {
    AnimatorState& s = states_[i];
    // FindState gives the first index with this name: for a name at 0 and 2, the check at 2 gets 0
    // and warns. The later state stays in the list.
    if (FindState(s.name) != static_cast<int>(i))
      Debug::LogWarning("Animator " + name_ + ": state " + s.name + " defined twice; the first one is used");
    // Speed 0 is allowed and freezes the state; only negative or non-finite speeds are replaced.
    if (!std::isfinite(s.speed) || s.speed < 0) {
      Debug::LogWarning("Animator " + name_ + ": state " + s.name + " has a bad speed; using 1");
      s.speed = 1;
    }
    for (AnimationCurve& c : s.clip.curves)
      if (SortByTime(c.keys))
        Debug::LogWarning("Animator " + name_ + ": keys of " + c.property + " in " + s.name + " were out of order");
    if (SortByTime(s.clip.events))
      Debug::LogWarning("Animator " + name_ + ": events in " + s.name + " were out of order");
  }
}

void AnimatorController::CheckParameters() {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (FindParameter(parameters_[i].name) != static_cast<int>(i))
      Debug::LogWarning("Animator " + name_ + ": parameter " + parameters_[i].name +
                        " defined twice; the first one is used");
}

bool AnimatorController::Resolve(const AnimatorCondition& c, Condition& out) const {
  const int p = FindParameter(c.parameter);
  if (p < 0) {
    Debug::LogWarning("Animator " + name_ + ": no parameter " + c.parameter);
    return false;
  }
  if (!ModeFits(c.mode, parameters_[p].type)) {
    Debug::LogWarning("Animator " + name_ + ": parameter " + c.parameter + " cannot be tested that way");
    return false;
  }
  out = {p, c.mode, c.threshold};
  return true;
}

void AnimatorController::AddRows(const std::vector<AnimatorTransition>& transitions) {
  // Rows from any state are gathered apart and put first, since TakeTransition takes the first row
  // that fits; within each list the authored order stays.
  std::vector<Row> fromAny, fromState;
  for (const AnimatorTransition& t : transitions) {
    const std::string label = t.from + " -> " + t.to;
    Row row;
    // kAny and a failed lookup are both -1, so the check below has to compare the name as well to
    // tell them apart.
    row.from = t.from == kAnyState ? kAny : FindState(t.from);
    row.to = FindState(t.to);
    if ((t.from != kAnyState && row.from < 0) || row.to < 0) {
      Debug::LogWarning("Animator " + name_ + ": transition " + label + " names an unknown state; left out");
      continue;
    }
    bool ok = true;
    for (const AnimatorCondition& c : t.conditions) {
      Condition resolved;
      // After the first failure Resolve is no longer called, so a row logs one bad condition at
      // most.
      ok = ok && Resolve(c, resolved);
      row.conditions.push_back(resolved);
    }
    if (!ok) {
      Debug::LogWarning("Animator " + name_ + ": transition " + label + " left out");
      continue;
    }
    // Without either it would fire every frame, which no author means.
    if (t.conditions.empty() && !t.hasExitTime) {
      Debug::LogWarning("Animator " + name_ + ": transition " + label + " has no condition and no exit time; left out");
      continue;
    }
    row.hasExitTime = t.hasExitTime;
    // A negative exit time becomes 0, and one that is not finite becomes 1, the end of the clip.
    row.exitTime = std::isfinite(t.exitTime) ? std::max(0.0f, t.exitTime) : 1.0f;
    row.canTransitionToSelf = t.canTransitionToSelf;
    (row.from == kAny ? fromAny : fromState).push_back(std::move(row));
  }
  rows_ = std::move(fromAny);
  rows_.insert(rows_.end(), fromState.begin(), fromState.end());
}

int AnimatorController::FindState(const std::string& name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindParameter(const std::string& name) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return -1;
}

// Advance divides by this, so it must not be 0: an empty clip or an index out of range gives 1.
float AnimatorController::ClipLength(int state) const {
  if (state < 0 || state >= static_cast<int>(states_.size())) return 1;
  const float length = states_[state].clip.Length();
  return length > 0 ? length : 1.0f;
}

}  // namespace engine
