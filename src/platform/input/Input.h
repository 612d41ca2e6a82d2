// Input: pointer and key state for game code, fed by the backends as queued
// events. Backends call QueueEvent as the platform reports things; the
// EventSystem drains the queue once per frame, in the Input phase, and
// updates this state before any Update runs, so GetKeyDown and the pointer
// queries describe the frame being played.
//
// Pointers: the mouse is pointer 0, touches use their finger ids. The
// primary pointer is the one that went down while no other was down; the
// mouse-button queries and mousePosition follow it (a touch acts as the
// mouse, as on phones). With multiTouchEnabled off only the first finger
// down is tracked: others are ignored until they are lifted.
//
// Keys: Key::Escape is the back key (Escape on a keyboard, the back button
// on Android); Key::F3 switches the frame-rate display in a window.
// Something in front of the game (a full-screen advert) may take the back
// key first, as a phone's system gives it to the advert.
#pragma once
#include <vector>

#include "platform/core/Math.h"

namespace engine {

// Escape is the device's back key; Other is any key without a meaning of its own,
// for "press a key" moments.
enum class Key { Escape, F3, Other };

struct InputEvent {
  enum class Type { PointerDown, PointerMove, PointerUp, KeyDown };
  Type type = Type::PointerMove;
  Vector2 position;   // screen pixels, origin lower-left, y up
  int pointerId = 0;  // 0 or more
  Key key = Key::Escape;

  static InputEvent Down(Vector2 position, int pointerId = 0) { return {Type::PointerDown, position, pointerId}; }
  static InputEvent Move(Vector2 position, int pointerId = 0) { return {Type::PointerMove, position, pointerId}; }
  static InputEvent Up(Vector2 position, int pointerId = 0) { return {Type::PointerUp, position, pointerId}; }
  static InputEvent KeyPress(Key key) { return {Type::KeyDown, {}, 0, key}; }
};

class Input {
 public:
  static bool multiTouchEnabled;  // default on

  // Backends: queue one event; a negative pointer id or a non-finite
  // position is logged and dropped.
  static void QueueEvent(const InputEvent& event);

  // Asked first at every back key; true: it took the key and the game
  // never sees it. nullptr: none. Kept across Reset, as it is not input state.
  using BackKeyTaker = bool (*)();
  static void SetBackKeyTaker(BackKeyTaker taker);

  [[nodiscard]] static bool GetKeyDown(Key key);             // pressed this frame
  [[nodiscard]] static bool anyKeyDown();                    // some key, the back key included, this frame
  [[nodiscard]] static bool GetMouseButtonDown(int button);  // 0: the primary pointer went down this frame
  [[nodiscard]] static bool GetMouseButton(int button);      // 0: the primary pointer is held
  [[nodiscard]] static bool GetMouseButtonUp(int button);    // 0: the primary pointer was released this frame
  [[nodiscard]] static Vector3 mousePosition();              // the primary pointer's last position, z 0
  // Events wait in the queue, or a pointer is held: a finger resting on the
  // screen may be dragging something, so the game keeps its frames.
  [[nodiscard]] static bool NeedsFrames();

  // --- the EventSystem calls these ---
  [[nodiscard]] static std::vector<InputEvent> BeginFrame();  // drains the queue, clears this frame's flags
  // Records the event in the state above; false when the pointer is not
  // tracked (multi-touch off) and the event must be ignored.
  [[nodiscard]] static bool Apply(const InputEvent& event);
  static void Reset();  // no pointers, no keys, empty queue, multi-touch on
};

}  // namespace engine
