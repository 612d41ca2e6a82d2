// PlatformEvents: what one pump of a video backend's event queue brought,
// in the engine's own terms. The backend only reports; the frame loop hands
// each part on (app/FrameLoop.h), so no backend reaches into the engine's
// input queue, its screen or its world. Depends on Input's event type.
#pragma once
#include <optional>
#include <vector>

#include "platform/input/Input.h"

namespace engine {

enum class WindowChange { FocusGained, FocusLost, WentAway, CameBack };  // away: hidden, minimised, backgrounded

struct ScreenMetrics {
  int width = 0, height = 0;  // drawable pixels
  float pointScale = 1;       // drawable pixels per window point
};

struct PlatformEvents {
  std::vector<InputEvent> input;        // pointer and key events, in the order they came
  std::vector<WindowChange> window;     // in the order they came; never the same away state twice
  std::optional<ScreenMetrics> screen;  // the drawable size changed: the newest size
  bool quit = false;                    // the player asked to close the game
};

}  // namespace engine
