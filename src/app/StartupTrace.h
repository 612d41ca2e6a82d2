// StartupTrace: where a start's time goes, one "Startup: <step> after N ms"
// information line per step (in the log file; on the terminal with
// --verbose), timed from the start of RunApplication by a monotonic clock.
// It only reports: nothing in the game reads it, so the game's own clock
// and its determinism are untouched.
#pragma once
#include <string>

namespace engine {

class StartupTrace {
 public:
  StartupTrace() = delete;

  static void Begin();                         // time zero
  static void Mark(const std::string& step);  // logs the step with the time since Begin
};

}  // namespace engine
