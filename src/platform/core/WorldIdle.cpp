// World, idle: when the next frame is needed, and time that passed without
// one. Each source mirrors the frame code that would act on it (RunStarts,
// RunRoutines, RunInvokes, the systems), so a sleeping loop misses nothing a
// frame would have done.
#include "platform/core/World.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"

namespace engine {
namespace {
// The same hair of slack as the routine and invoke checks use.
constexpr double kTimeSlack = 1e-6;

NextStep WaitDue(const RoutineWait& wait) {
  switch (wait.kind) {
    case WaitKind::Seconds: return NextStep::AtGameTime(wait.until);
    case WaitKind::Realtime: return NextStep::AtRealtime(wait.until);
    // A condition can turn true through anything, so it is asked every frame.
    case WaitKind::NextFrame:
    case WaitKind::EndOfFrame:
    case WaitKind::Until: return NextStep::Now();
    case WaitKind::None: break;  // never resumed by the scheduler
  }
  return NextStep::UntilEvent();
}
}  // namespace

NextStep World::NextStepDue() const {
  const bool pauseChange = pauseHolders_.empty() == applicationPaused_;
  const bool starts = std::any_of(startQueue_.begin(), startQueue_.end(),
                                  [](const Behaviour* b) { return b && !b->started_ && b->isActiveAndEnabled(); });
  if (pauseChange || starts || sceneRequested_ || !destroyQueue_.empty() || !destroyComponentQueue_.empty())
    return NextStep::Now();
  NextStep due = NextStep::UntilEvent();
  for (const auto& t : tasks_)
    if (!t->done && !t->stopped) due = due.Earliest(WaitDue(t->wait));
  for (const Behaviour* b : behaviours_) {
    if (!b || due.now()) continue;
    if (b->started_ && b->isActiveAndEnabled()) due = due.Earliest(b->NextUpdateDue());
    if (b->invokes_.empty() || !b->gameObject()->activeInHierarchy()) continue;
    for (const auto& p : b->invokes_)
      if (p.rate <= 0 || !b->InvokeIsQuiet(p.method)) due = due.Earliest(NextStep::AtGameTime(p.at));
  }
  for (const System& s : systems_) {
    if (due.now()) break;
    due = due.Earliest(s.due ? s.due() : NextStep::Now());
  }
  return due;
}

void World::PassIdleTime(double unscaledSeconds) {
  if (!(unscaledSeconds > 0)) return;
  Time::Skip(unscaledSeconds, applicationPaused_);
  const double now = Time::time() + kTimeSlack;
  for (Behaviour* b : behaviours_) {
    if (!b || !b->gameObject()->activeInHierarchy()) continue;
    for (auto& p : b->invokes_) {
      // Any other call woke the loop at its time; one a late wake-up left
      // behind still runs in the next frame, as after any slow frame.
      if (p.rate > 0 && p.at <= now && b->InvokeIsQuiet(p.method))
        p.at += p.rate * std::floor((now - p.at) / p.rate + 1);
    }
  }
}

}  // namespace engine
