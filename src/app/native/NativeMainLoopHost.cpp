// The desktop and headless host: a plain loop on this thread.
#include "app/MainLoopHost.h"

namespace engine {

std::optional<int> HostFrames(std::function<bool()> frame, std::function<int()> finish) {
  while (frame()) {
  }
  return finish();
}

}  // namespace engine
