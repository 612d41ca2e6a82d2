// RoutineTask: the scheduler's record of one started routine (internal to
// the engine; behaviours hold RoutineHandle values instead).
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Routine.h"

namespace engine {

class Behaviour;

struct RoutineTask {
  uint64_t id = 0;
  Behaviour* owner = nullptr;
  std::string name;            // set when started by name, for StopCoroutine(name)
  Routine root;
  Routine::Handle innermost;   // the nested routine that is actually suspended
  bool resumeInnermost = false;  // a nested routine began or ended: run innermost on at once
  RoutineWait wait;
  bool done = false;
  bool stopped = false;
  bool running = false;
};

}  // namespace engine
