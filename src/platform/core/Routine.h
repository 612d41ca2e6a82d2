// Routine: a resumable timed sequence on C++20 coroutines, the engine's
// answer to "do this, wait 2 s, then that". A routine belongs to a Behaviour
// (Behaviour::StartCoroutine) and dies with it. Inside one you may
//   co_await WaitForSeconds{2};          // scaled game time; stands still at timeScale 0
//   co_await WaitForSecondsRealtime{1};  // unscaled time
//   co_await NextFrame{};                // the routine phase of the next frame
//   co_await WaitForEndOfFrame{};        // after this frame has been drawn
//   co_await WaitUntil{[&]{ return done; }};
//   co_await OtherRoutine();             // run a nested routine to its end
// Every wait resumes in a later frame than the one it began in, so a routine
// can never spin within one frame. The scheduler lives in World.
#pragma once
#include <functional>
#include <utility>

#include "platform/core/Coroutine.h"

namespace engine {

struct RoutineTask;

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineTask* task = nullptr;
    coro::coroutine_handle<> continuation;  // the routine awaiting this one, if nested

    Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      coro::coroutine_handle<> await_suspend(coro::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;  // an empty routine that does nothing
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

  // Awaiting a routine starts it nested in the awaiting one.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  coro::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

  [[nodiscard]] Handle handle() const { return handle_; }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

enum class WaitKind { None, Seconds, Realtime, NextFrame, EndOfFrame, Until };

// What a suspended routine waits for; the scheduler checks it once per frame.
struct RoutineWait {
  WaitKind kind = WaitKind::None;
  double until = 0;                  // Seconds / Realtime deadline
  long frame = 0;                    // the frame the wait began in
  std::function<bool()> condition;   // Until
};

// Marks the wait on the task of the routine being suspended.
void SetRoutineWait(Routine::Handle h, RoutineWait wait);

struct WaitForSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct WaitForSecondsRealtime {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return condition && condition(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

}  // namespace engine
