/*
 * Maps one SDL event at a time to at most one pointer sample; nullopt means the event is no
 * pointer's or is dropped. Two things carry over between calls: whether the left button is held,
 * and which finger owns which slot. A finger must be seen coming down before its moves and release
 * yield samples, so events have to be passed on in the order SDL gives them.
 */
#include "platform/backend/sdl/SdlPointerTranslator.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

std::optional<PointerSample> SdlPointerTranslator::Translate(const SDL_Event& event, PixelSize window,
                                                             PixelSize drawable) {
  const float scaleX = window.width > 0 ? static_cast<float>(drawable.width) / window.width : 1.0f;
  const float scaleY = window.height > 0 ? static_cast<float>(drawable.height) / window.height : 1.0f;
  // Window points are scaled before the flip: in a window 600 points high with 1200 pixels, y 150
  // becomes 1200 - 300 = 900.
  const auto fromMouse = [&](int x, int y) { return Vector2{x * scaleX, drawable.height - y * scaleY}; };
  // SDL gives finger positions as fractions of the window, so the window's size in points plays no
  // part.
  const auto fromFinger = [&](float x, float y) { return Vector2{x * drawable.width, (1 - y) * drawable.height}; };
  PointerSample sample;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      mouseDown_ = event.type == SDL_MOUSEBUTTONDOWN;
      sample.phase = mouseDown_ ? PointerSample::Phase::Down : PointerSample::Phase::Up;
      sample.id = kMouseId;
      sample.position = fromMouse(event.button.x, event.button.y);
      sample.pressed = mouseDown_;
      return sample;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      sample.id = kMouseId;
      sample.position = fromMouse(event.motion.x, event.motion.y);
      sample.pressed = mouseDown_;
      return sample;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const std::optional<int> slot = FingerSlot(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
      if (!slot) return std::nullopt;  // a finger we never saw come down
      sample.id = kFirstFingerId + *slot;
      sample.position = fromFinger(event.tfinger.x, event.tfinger.y);
      sample.phase = event.type == SDL_FINGERDOWN ? PointerSample::Phase::Down
                     : event.type == SDL_FINGERUP ? PointerSample::Phase::Up
                                                  : PointerSample::Phase::Move;
      sample.pressed = event.type != SDL_FINGERUP;
      // Freed only once the id is in the sample, so the release still carries it and the next
      // finger down can take the slot.
      if (event.type == SDL_FINGERUP) fingers_[*slot].reset();
      return sample;
    }
    default: return std::nullopt;
  }
}

std::optional<int> SdlPointerTranslator::FingerSlot(int64_t sdlFinger, bool allocate) {
  for (size_t i = 0; i < fingers_.size(); ++i)
    if (fingers_[i] == sdlFinger) return static_cast<int>(i);
  if (!allocate) return std::nullopt;
  // Slots are emptied but not erased, so the other fingers keep their ids: with slots {7, empty,
  // 9} a new finger gets slot 1, id 2.
  auto free = std::find(fingers_.begin(), fingers_.end(), std::nullopt);
  if (free == fingers_.end()) free = fingers_.insert(fingers_.end(), std::nullopt);
  *free = sdlFinger;
  return static_cast<int>(free - fingers_.begin());
}

}  // namespace engine
