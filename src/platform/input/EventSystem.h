// EventSystem: turns the frame's queued input into pointer events on scene
// objects. Installed as a World system in the Input phase: it drains Input's
// queue, updates Input's state, and for each pointer event, in the order
// they came:
//   down  raycast (Raycaster) and take the front-most object; it (or its
//         nearest ancestor with a handler) gets OnPointerDown. It is the
//         pressed object; the nearest with a drag handler gets the drag.
//   move  past the drag threshold (10 points, scaled by the screen's dpi)
//         from the press: OnBeginDrag, then OnDrag on this and every later
//         move. If the drag went to another object than the press (a button
//         in a scroll list), the pressed object gets OnPointerUp and no tap.
//   up    OnPointerUp on the pressed object; OnPointerClick (a tap) when no
//         drag began and the front-most object under the release has the
//         pressed object as its click handler; OnEndDrag after a drag.
//   exit  whenever the front-most object changes, each object that was
//         under the pointer (it and its ancestors) and no longer is gets
//         OnPointerExit; a lifted touch leaves everything.
// Handlers are behaviours found by component type (input/PointerHandlers.h);
// objects are referenced weakly, so a handler may destroy anything.
#pragma once
#include <map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/Input.h"
#include "platform/input/ObjectRef.h"

namespace engine {

class World;
struct PointerEventData;

class EventSystem {
 public:
  static constexpr float kDragThresholdPoints = 10;

  static void Install(World& world);  // adds the system to world and resets Input
  [[nodiscard]] static float dragThresholdPixels();

  void Process();  // one frame's events

 private:
  struct Pointer {
    int id = 0;
    Vector2 position, pressPosition;
    bool down = false;
    std::vector<ObjectRef> hovered;  // front-most object, then its ancestors
    ObjectRef press, drag;
    bool dragging = false;
    bool eligibleForClick = false;
  };

  void OnDown(const InputEvent& e);
  void OnMove(const InputEvent& e);
  void OnUp(const InputEvent& e);
  void Hover(Pointer& p, GameObject* target, Vector2 delta);
  [[nodiscard]] PointerEventData Data(const Pointer& p, Vector2 delta) const;

  std::map<int, Pointer> pointers_;
};

}  // namespace engine
