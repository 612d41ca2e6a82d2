// Animator: plays an AnimatorController on its object. Game code sets
// parameters (SetTrigger("tOpen"), SetBool("bTimerBlink", true)), plays
// states by name and asks for the length of the current state; the clip's
// curves are written to the object and its children each frame, and its
// events call behaviour methods on the object by name (SendMessage).
//
// Every Animator of the current world advances in one system that runs in
// Phase::AfterUpdate (after Update, routines and invokes, before
// LateUpdate); it is added to the world with the first Animator. Scaled time
// unless updateMode says otherwise. An animator that is switched off or
// whose object is inactive stands still; when it is switched on again it
// starts over in the default state with every parameter at its default, as
// a pop-up panel that was closed and opened again expects. (What a builder
// sets before the animator's first OnEnable is kept.)
//
// The system needs a frame while some animator that runs is not settled
// (AnimatorStateMachine::IsSettled): every frame of the game's clock, or of
// the unscaled one for UnscaledTime animators. A settled one writes the same
// pose each frame, so skipping those frames shows the same picture. Limit:
// a property an animator drives that other code overwrites after the
// animation pass is put back by the next frame that runs, not the next one.
#pragma once
#include <memory>
#include <string>

#include "platform/anim/AnimatorStateMachine.h"
#include "platform/core/Behaviour.h"

namespace engine {

class Animator : public Behaviour {
 public:
  enum class UpdateMode { Normal, UnscaledTime };

  float speed = 1;  // multiplies every state's speed; 0 freezes the animator
  UpdateMode updateMode = UpdateMode::Normal;

  Animator();
  explicit Animator(std::shared_ptr<const AnimatorController> controller);
  ~Animator() override;

  void SetController(std::shared_ptr<const AnimatorController> controller);  // restarts in the default state
  [[nodiscard]] const AnimatorController* controller() const { return machine_.controller().get(); }

  void SetTrigger(const std::string& name) { machine_.SetTrigger(name); }
  void ResetTrigger(const std::string& name) { machine_.ResetTrigger(name); }
  void SetBool(const std::string& name, bool value) { machine_.SetBool(name, value); }
  [[nodiscard]] bool GetBool(const std::string& name) const { return machine_.GetBool(name); }
  void SetInteger(const std::string& name, int value) { machine_.SetInteger(name, value); }
  [[nodiscard]] int GetInteger(const std::string& name) const { return machine_.GetInteger(name); }
  void SetFloat(const std::string& name, float value) { machine_.SetFloat(name, value); }
  [[nodiscard]] float GetFloat(const std::string& name) const { return machine_.GetFloat(name); }

  // Switches to the state at once; its pose and start events follow in the
  // next animation step.
  void Play(const std::string& state, float normalizedTime = 0) { machine_.Play(state, normalizedTime); }

  [[nodiscard]] std::string currentStateName() const { return machine_.currentStateName(); }
  [[nodiscard]] bool IsInState(const std::string& state) const { return machine_.currentStateName() == state; }
  [[nodiscard]] float GetCurrentStateLength() const { return machine_.currentStateLength(); }  // seconds
  [[nodiscard]] float normalizedTime() const { return static_cast<float>(machine_.normalizedTime()); }

  void OnEnable() override;

  // When this animator next moves: never while settled (see above).
  [[nodiscard]] NextStep NextMove() const;

  // Advances by `seconds` of game time and writes the pose; the system calls
  // it every frame, tests may too.
  void Tick(float seconds);

 private:
  void ApplyPose();
  static void UpdateAll();
  static NextStep NextMoveOfAll();

  AnimatorStateMachine machine_;
  bool enabledBefore_ = false;  // the first OnEnable keeps what set-up did before it
  bool warnedBinding_ = false;  // a curve's target or property is missing; said once
};

}  // namespace engine
