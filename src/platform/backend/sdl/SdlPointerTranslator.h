// SdlPointerTranslator: turns SDL's mouse and finger events into pointer
// samples in the engine's screen pixels (origin lower left, y up, drawable
// pixels, so high-DPI windows map right). The mouse (its left button) is
// pointer 0, as the engine's Input counts it; fingers get the lowest free
// id from 1 while they touch, so a touch screen and a mouse on one laptop
// never share an id. Mouse events that SDL makes up from touches are
// dropped, so a tap never counts twice. Other buttons are ignored.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/backend/VideoBackend.h"
#include "platform/core/Math.h"

union SDL_Event;

namespace engine {

struct PointerSample {
  enum class Phase { Down, Move, Up };
  Phase phase = Phase::Move;
  int id = 0;            // 0 the mouse, 1.. fingers
  Vector2 position;      // screen pixels, y up
  bool pressed = false;  // a button or finger is down during a move
};

class SdlPointerTranslator {
 public:
  static constexpr int kMouseId = 0;
  static constexpr int kFirstFingerId = 1;

  // window: size in points (mouse coordinates); drawable: pixels.
  [[nodiscard]] std::optional<PointerSample> Translate(const SDL_Event& event, PixelSize window, PixelSize drawable);

 private:
  [[nodiscard]] std::optional<int> FingerSlot(int64_t sdlFinger, bool allocate);

  std::vector<std::optional<int64_t>> fingers_;  // slot (id - kFirstFingerId) -> SDL's finger id; empty: free
  bool mouseDown_ = false;
};

}  // namespace engine
