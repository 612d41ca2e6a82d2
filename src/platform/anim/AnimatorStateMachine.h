// AnimatorStateMachine: one running copy of an AnimatorController, free of
// any object, so its rules can be driven directly: parameter values, the
// current state and its normalized time (0 at the start of the state, 1 at
// the end of one play of its clip; it keeps growing past 1).
//
// Advance(seconds) repeats until the seconds are used up:
//   1. Take the first transition that may fire now: rows from Any first,
//      then the current state's rows, in table order. A row fires when all
//      its conditions hold and, if it has an exit time, the state has
//      reached it (a looping state: only at the moment a loop crosses it,
//      at exitTime, exitTime + 1, ...). The triggers a row tests are used up
//      when it fires. The new state starts at time 0 and its events at 0
//      fire.
//   2. Move time on to the next event or exit time within the seconds left,
//      fire the events there in time order, try the exit-time rows there,
//      and go on with the rest.
// So a frame that jumps over several events fires each exactly once (once
// per loop for a looping state), and what is left of a long frame after a
// transition plays in the next state. Triggers that no row uses stay set
// until a row uses them or they are reset.
//
// Events go to the sink, which may call back into the machine (set
// parameters, Play, Reset); Play, Reset and SetController end the Advance
// that is running, and so does a sink that returns false.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/anim/AnimatorController.h"

namespace engine {

class AnimatorStateMachine {
 public:
  using EventSink = std::function<bool(const AnimationEvent&)>;  // false: stop advancing

  void SetController(std::shared_ptr<const AnimatorController> controller);  // then Reset
  [[nodiscard]] const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
  void Reset();  // the default state at time 0, every parameter at its default

  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  [[nodiscard]] bool GetBool(const std::string& name) const;
  void SetInteger(const std::string& name, int value);
  [[nodiscard]] int GetInteger(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  [[nodiscard]] float GetFloat(const std::string& name) const;
  [[nodiscard]] bool IsTriggerSet(const std::string& name) const;

  void Play(const std::string& state, float normalizedTime = 0);  // unknown state: warning, no change
  void Advance(float seconds, const EventSink& sink);              // seconds at the state's speed 1

  [[nodiscard]] const AnimatorState* currentState() const;  // nullptr without states
  [[nodiscard]] std::string currentStateName() const;       // "" without states
  [[nodiscard]] double normalizedTime() const { return normalized_; }
  [[nodiscard]] float currentStateLength() const;  // seconds of one play at the state's speed
  [[nodiscard]] float clipTime() const;            // seconds into the clip, for sampling the pose
  // Whether advancing would change nothing anyone sees: no row can fire, no
  // state's start is pending, no event or exit time lies ahead and the pose
  // holds still. frozen: time does not move it (speed 0).
  [[nodiscard]] bool IsSettled(bool frozen = false) const;

 private:
  using Type = AnimatorParameterType;
  [[nodiscard]] int Parameter(const std::string& name, Type type) const;  // -1 and a warning on misuse
  [[nodiscard]] bool Holds(const AnimatorController::Condition& c) const;
  [[nodiscard]] bool OnPoint(double point, double at) const;
  [[nodiscard]] bool CanFireNow() const;
  [[nodiscard]] bool PoseHoldsStill() const;
  [[nodiscard]] std::optional<double> NextPoint(double end, bool entry) const;
  bool TakeTransition(std::optional<double> at);
  void Enter(int state, double normalized);

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<double> values_;  // parallel to the controller's parameters
  int state_ = -1;
  double normalized_ = 0;
  bool entryPending_ = false;  // the state's events at its start time are still to fire
  uint64_t generation_ = 0;    // bumped by Play, Reset and SetController
};

}  // namespace engine
