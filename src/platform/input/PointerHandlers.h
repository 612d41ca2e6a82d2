// Pointer handler interfaces. A Behaviour that wants pointer events inherits
// the ones it needs; the EventSystem finds them by component type on the hit
// object or, failing that, its nearest ancestor that has one (so a label on
// a button does not steal the button's click). Only behaviours that are
// enabled on active objects receive events.
//
//   down        the pointer went down on the object
//   up          the pointer that went down on it was released (anywhere)
//   click       down and up on the same object with no drag in between (a tap)
//   exit        the pointer left the object (or, for a touch, was lifted)
//   begin drag  the pointer moved past the drag threshold after a down on it
//   drag        every move after that
//   end drag    release after a drag
#pragma once
#include "platform/input/PointerEventData.h"

namespace engine {

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& data) = 0;
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& data) = 0;
};

class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEventData& data) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& data) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& data) = 0;
};

}  // namespace engine
