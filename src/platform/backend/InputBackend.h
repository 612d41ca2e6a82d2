// InputBackend: a backend's second job, the platform's input. Once a frame
// the frame loop pumps it for what happened since the last pump, reported in
// the engine's terms (PlatformEvents), and hands each part on; the backend
// never reaches into the engine's input queue, screen or world itself.
#pragma once
#include "platform/backend/PlatformEvents.h"

namespace engine {

class InputBackend {
 public:
  virtual ~InputBackend() = default;

  // What happened since the last pump: pointer and key events, focus and
  // the window going away or coming back, a new size, a request to quit.
  [[nodiscard]] virtual PlatformEvents PumpEvents() = 0;
};

}  // namespace engine
