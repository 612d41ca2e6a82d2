// The desktop and headless host: a plain loop on this thread.
#include "app/MainLoopHost.h"

namespace engine {

// Its frames sleep by themselves while nothing is due (FrameLoop).
std::optional<int> HostFrames(std::function<bool()> frame, std::function<std::optional<FrameRest>()> /*rest*/,
                              std::function<int()> finish) {
  while (frame()) {
  }
  return finish();
}

}  // namespace engine
