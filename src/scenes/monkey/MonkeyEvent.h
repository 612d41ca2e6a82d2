// MonkeyEvent: one thing the monkey does to the game, as a player or the
// system would: a tap, a drag, a long press, the back key, a new window
// size, a moment without focus, an application pause, or a wait. PickEvent
// draws one from the run's Random, aiming most touches at what can take
// them (`targets`, screen pixels) and the rest anywhere on the screen.
// Describe gives the line a failure report lists it by.
// Depends on the engine core (Math, Random).
#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"

struct MonkeyEvent {
  enum class Kind { Tap, Drag, LongPress, Back, Resize, FocusLoss, ApplicationPause, Wait };
  Kind kind = Kind::Wait;
  engine::Vector2 from;  // pixels, origin lower-left
  engine::Vector2 to;    // where a drag ends
  int frames = 1;        // how long it lasts: a drag's moves, a press, a pause, a wait
  int width = 0;         // the new window size of a resize
  int height = 0;
};

[[nodiscard]] MonkeyEvent PickEvent(const std::vector<engine::Vector2>& targets, int screenWidth, int screenHeight);
[[nodiscard]] std::string Describe(const MonkeyEvent& event);
