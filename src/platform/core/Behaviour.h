// Behaviour: a component with game logic. The engine calls its lifecycle
// methods in this order (run by World, tested in tests/core):
//
//   Awake      once, when its object is first active in the hierarchy (for
//              objects built by a scene or template: after the whole build)
//   OnEnable   right after Awake, and whenever it becomes enabled and active
//   Start      once, before its first Update (at the start of the next
//              update phase after it was enabled)
//   Update     every frame while enabled and active
//   (routines and Invoke calls resume after all Updates)
//   LateUpdate every frame, after all Updates and routines
//   OnDisable  when disabled, deactivated, or before being destroyed
//   OnDestroy  at the end of the frame in which it was destroyed
//
// Messages and named routines are registered once, in the constructor of
// the derived class, through OnMessage / OnRoutine: a small name -> member
// table instead of reflection.
//
// An idle window sleeps until some behaviour needs a frame
// (World::NextStepDue), so each says when: see NextUpdateDue. Hazard: an
// Update or LateUpdate override must not call the base one, which is how
// the engine learns that a behaviour has none of its own.
#pragma once
#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Message.h"
#include "platform/core/NextStep.h"
#include "platform/core/Routine.h"

namespace engine {

struct RoutineTask;

// Names a started routine, so it can be stopped.
struct RoutineHandle {
  uint64_t id = 0;
  [[nodiscard]] bool valid() const { return id != 0; }
};

class Behaviour : public Component {
 public:
  ~Behaviour() override;

  [[nodiscard]] bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  [[nodiscard]] bool isActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() { ownFrameWork_ &= ~kOwnUpdate; }
  virtual void LateUpdate() { ownFrameWork_ &= ~kOwnLateUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // When this behaviour's Update or LateUpdate next has work. Safe by
  // default: every frame for a behaviour with an Update or LateUpdate of its
  // own, none for one without. Override only with an honest answer, as a
  // rule "now while my next Update would change anything, else until an
  // event": the answer is asked after a whole frame, and while the loop
  // sleeps nothing else runs, so what the next Update would see stays as it
  // is. Time-driven work answers with the time it is due. Routines and
  // invokes need no answer here; they give their own.
  [[nodiscard]] virtual NextStep NextUpdateDue() const;
  // Whether a call of the repeating invoke `method` would change nothing
  // now. While it is, the call does not wake an idle loop, and idle time
  // moves it on by whole periods, as calls that changed nothing would have.
  [[nodiscard]] virtual bool InvokeIsQuiet(const std::string& /*method*/) const { return false; }

  // Runs the registered method of that name; false when there is none.
  bool ReceiveMessage(const std::string& name, const MessageArg& arg);
  [[nodiscard]] bool HasMessage(const std::string& name) const { return messages_.count(name) != 0; }

  // Routines. Starting one runs it at once up to its first wait.
  RoutineHandle StartCoroutine(Routine routine);
  RoutineHandle StartCoroutine(const std::string& name, Routine routine);  // started under a name
  RoutineHandle StartCoroutine(const std::string& name);                   // a registered routine
  void StopCoroutine(const std::string& name);  // every routine started under that name
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();
  [[nodiscard]] bool IsRunning(const std::string& name) const;

  // Calls a registered zero-argument message method later, by name.
  void Invoke(const std::string& method, float delay);
  void InvokeRepeating(const std::string& method, float delay, float rate);
  void CancelInvoke(const std::string& method);
  void CancelInvoke();
  [[nodiscard]] bool IsInvoking(const std::string& method) const;

 protected:
  template <class T>
  void OnMessage(const std::string& name, void (T::*method)()) {
    messages_[name] = [this, method](const MessageArg&) { (static_cast<T*>(this)->*method)(); };
  }
  template <class T, class A>
  void OnMessage(const std::string& name, void (T::*method)(A)) {
    using Arg = std::remove_cvref_t<A>;
    messages_[name] = [this, method, name](const MessageArg& arg) {
      if (const auto* v = std::get_if<Arg>(&arg)) {
        (static_cast<T*>(this)->*method)(*v);
      } else if (std::holds_alternative<std::monostate>(arg)) {
        (static_cast<T*>(this)->*method)(Arg{});
      } else {
        Debug::LogWarning("SendMessage " + name + ": argument of the wrong type, ignored");
      }
    };
  }
  template <class T>
  void OnRoutine(const std::string& name, Routine (T::*routine)()) {
    routines_[name] = [this, routine]() { return (static_cast<T*>(this)->*routine)(); };
  }

 private:
  friend class World;
  friend class GameObject;
  struct PendingInvoke {
    std::string method;
    double at = 0;
    float rate = -1;  // < 0: once
    long frame = 0;
  };

  static constexpr unsigned kOwnUpdate = 1, kOwnLateUpdate = 2;

  bool enabled_ = true;
  unsigned ownFrameWork_ = kOwnUpdate | kOwnLateUpdate;  // until the base versions run and say otherwise
  bool awoken_ = false;
  bool started_ = false;
  bool onEnableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyed_ = false;
  std::unordered_map<std::string, std::function<void(const MessageArg&)>> messages_;
  std::unordered_map<std::string, std::function<Routine()>> routines_;
  std::vector<PendingInvoke> invokes_;
};

}  // namespace engine
