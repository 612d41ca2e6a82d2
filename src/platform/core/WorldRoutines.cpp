// World, routines: coroutines, their waits, Invoke and InvokeRepeating.
#include "platform/core/World.h"

#include <algorithm>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace engine {
namespace {
// Waits compare double clocks summed from float steps; a hair of slack keeps
// "2 s at 1/60 s steps" from slipping into a 121st frame.
constexpr double kTimeSlack = 1e-6;
}  // namespace

// The routine runs up to its first wait before this returns, inside the caller's own code. An
// empty routine, or an inactive or destroyed owner, yields a default handle.
RoutineHandle World::StartRoutine(Behaviour* owner, std::string name, Routine routine) {
  if (!routine.handle()) return {};
  if (!owner->gameObject()->activeInHierarchy() || owner->destroyed_) {
    Debug::LogWarning("StartCoroutine: " + owner->gameObject()->name + " is inactive; routine not started");
    return {};
  }
  auto task = std::make_unique<RoutineTask>();
  task->id = nextTaskId_++;
  task->owner = owner;
  task->name = std::move(name);
  task->root = std::move(routine);
  task->innermost = task->root.handle();
  task->root.handle().promise().task = task.get();
  // The task lives on the heap, so this reference and the promise's pointer stay valid even if the
  // routine starts others and tasks_ reallocates. A routine that finishes at once keeps its task
  // until Sweep, so the id can still be read.
  RoutineTask& ref = *task;
  tasks_.push_back(std::move(task));
  Resume(ref);
  return {ref.id};
}

void World::Resume(RoutineTask& task) {
  task.wait = {};
  task.running = true;
  // Entering and leaving nested routines comes back here, so the stack stays
  // as deep as one routine however many are awaited in a row.
  do {
    task.resumeInnermost = false;
    task.innermost.resume();
  } while (task.resumeInnermost);
  task.running = false;
}

// Only marks the tasks. Erasing here would shift the indices of the loops below and could free the
// routine that is making the call; Sweep removes them later.
void World::StopRoutines(Behaviour* owner, const std::string* name) {
  for (auto& t : tasks_)
    if (t->owner == owner && (!name || t->name == *name)) t->stopped = true;
}

void World::StopRoutine(uint64_t id) {
  for (auto& t : tasks_)
    if (t->id == id) t->stopped = true;
}

bool World::IsRoutineRunning(const Behaviour* owner, const std::string& name) const {
  return std::any_of(tasks_.begin(), tasks_.end(), [&](const auto& t) {
    // Finished and stopped tasks stay listed until Sweep, so both flags must be checked.
    return t->owner == owner && t->name == name && !t->done && !t->stopped;
  });
}

void World::RunRoutines() {
  const long frame = Time::frameCount();
  // Routines started during this pass already ran to their first wait in StartRoutine, so they are
  // left for a later frame.
  const size_t n = tasks_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineTask& t = *tasks_[i];
    // A wait stamped with the current frame is passed over: one stamped 10 is first considered in
    // frame 11.
    if (t.done || t.stopped || t.running || t.wait.frame >= frame) continue;
    bool ready = false;
    switch (t.wait.kind) {
      case WaitKind::Seconds: ready = Time::time() + kTimeSlack >= t.wait.until; break;
      case WaitKind::Realtime: ready = Time::unscaledTime() + kTimeSlack >= t.wait.until; break;
      case WaitKind::NextFrame: ready = true; break;
      // A missing condition counts as met.
      case WaitKind::Until: ready = !t.wait.condition || t.wait.condition(); break;
      case WaitKind::EndOfFrame:
      case WaitKind::None: break;
    }
    // The condition is outside code and may have stopped this routine, hence the second look at
    // stopped.
    if (ready && !t.stopped) Resume(t);
  }
}

void World::RunEndOfFrame() {
  const long frame = Time::frameCount();
  const size_t n = tasks_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineTask& t = *tasks_[i];
    // Unlike RunRoutines, this accepts waits stamped with the current frame. Each index is visited
    // once, so a routine that waits for the end of the frame again resumes in the next one.
    if (t.done || t.stopped || t.running || t.wait.kind != WaitKind::EndOfFrame || t.wait.frame > frame) continue;
    Resume(t);
  }
}

void World::RunInvokes() {
  const double now = Time::time() + kTimeSlack;
  const long frame = Time::frameCount();
  const size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i];
    if (!b || b->invokes_.empty() || !b->gameObject()->activeInHierarchy()) continue;
    // Each pending call fires at most once per frame; the method may add or
    // cancel invokes, so look the list up afresh after every call.
    for (size_t k = 0; b == behaviours_[i] && k < b->invokes_.size();) {
      auto& p = b->invokes_[k];
      if (p.frame >= frame || p.at > now) { ++k; continue; }
      // Copy the name, since the erase below or the called method can invalidate p.
      const std::string method = p.method;
      if (p.rate > 0) {
        // Advance by the rate, not from now, so calls keep their rhythm. With rate 0.1, due at 1.0
        // and the clock at 1.25, this call leaves 1.1 due, and the backlog is worked off one call
        // per frame.
        p.at += p.rate;
        p.frame = frame;
        ++k;
      } else {
        // The next entry slides into place k, so k stays put.
        b->invokes_.erase(b->invokes_.begin() + static_cast<long>(k));
      }
      if (!b->ReceiveMessage(method, {})) Debug::LogWarning("Invoke: no method named " + method);
    }
  }
}

// Step calls this after its loops are over, when removing entries can no longer shift an index in
// use.
void World::Sweep() {
  std::erase_if(tasks_, [](const auto& t) { return !t->running && (t->done || t->stopped); });
  std::erase(behaviours_, nullptr);
}

}  // namespace engine
