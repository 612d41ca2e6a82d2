// PointerEventData: what a pointer handler is told about the pointer. Screen
// values are pixels, origin lower-left, y up; worldPosition is the pointer
// at the depth of the object receiving the event, so a dragged object can
// follow the pointer without changing its z.
#pragma once
#include "platform/core/Math.h"

namespace engine {

class GameObject;

struct PointerEventData {
  int pointerId = 0;                   // the mouse is 0; touches are their finger ids
  Vector2 position;                    // now
  Vector2 pressPosition;               // where it went down
  Vector2 delta;                       // since this pointer's previous event
  Vector3 worldPosition;               // position at the receiver's depth
  GameObject* pointerPress = nullptr;  // the object that took the down (null once a drag took it over)
  GameObject* pointerDrag = nullptr;   // the object receiving drag events
  GameObject* pointerEnter = nullptr;  // the front-most object under the pointer
  bool dragging = false;               // a drag has begun
};

}  // namespace engine
