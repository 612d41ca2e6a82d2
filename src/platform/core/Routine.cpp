#include "platform/core/Routine.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/core/RoutineTask.h"
#include "platform/core/Time.h"

namespace engine {

coro::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    coro::coroutine_handle<promise_type> h) noexcept {
  auto& p = h.promise();
  if (p.continuation) {
    // Back to the awaiting routine, in this same phase. The scheduler resumes
    // it (World::Resume) rather than this frame: a transfer is only a tail
    // call when the compiler makes it one, which a sanitised or unoptimised
    // build does not, and a loop over routines that end at once would then
    // grow the stack by one frame per await.
    if (p.task) {
      p.task->innermost = Handle::from_address(p.continuation.address());
      p.task->resumeInnermost = true;
      return coro::noop_coroutine();
    }
    return p.continuation;
  }
  if (p.task) p.task->done = true;
  return coro::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  // A failing routine ends; it never takes the frame loop down with it.
  try {
    throw;
  } catch (const std::exception& e) {
    Debug::LogError(std::string("Routine: unhandled exception: ") + e.what());
  } catch (...) {
    Debug::LogError("Routine: unhandled exception");
  }
  if (task) task->stopped = true;
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    // The old coroutine frame is destroyed before its handle is overwritten, or it would leak.
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

coro::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  auto& p = handle_.promise();
  p.task = parent.promise().task;
  p.continuation = parent;
  if (!p.task) return handle_;
  p.task->innermost = handle_;  // started by the scheduler, like the way back (see FinalAwaiter)
  p.task->resumeInnermost = true;
  return coro::noop_coroutine();
}

void SetRoutineWait(Routine::Handle h, RoutineWait wait) {
  if (auto* task = h.promise().task) {
    // Stamped here for every kind of wait, so the callers' 0 for the frame is only a filler.
    wait.frame = Time::frameCount();
    task->wait = std::move(wait);
  }
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  // The deadline is absolute: 2 seconds asked for at time 10 are due at 12.
  SetRoutineWait(h, {WaitKind::Seconds, Time::time() + seconds, 0, {}});
}
void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
  SetRoutineWait(h, {WaitKind::Realtime, Time::unscaledTime() + seconds, 0, {}});
}
void NextFrame::await_suspend(Routine::Handle h) const { SetRoutineWait(h, {WaitKind::NextFrame, 0, 0, {}}); }
void WaitForEndOfFrame::await_suspend(Routine::Handle h) const { SetRoutineWait(h, {WaitKind::EndOfFrame, 0, 0, {}}); }
void WaitUntil::await_suspend(Routine::Handle h) const { SetRoutineWait(h, {WaitKind::Until, 0, 0, condition}); }

}  // namespace engine
