// BotPointer: the bot's finger. It plays taps and drags into the engine's
// input queue exactly as a backend reports a touch (engine::Input::
// QueueEvent), one event per frame, so every press goes through the real
// raycasts, drag threshold and pointer handlers. A drag can carry an
// object: just before letting go the finger corrects its aim so the carried
// object, not the fingertip, lands on the target.
// Depends on the engine core and input. The routines must be awaited by a
// routine of a behaviour that outlives the drag; a carried object that
// disappears mid-drag ends the correction, not the drag.
#pragma once
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/input/ObjectRef.h"

class BotPointer {
 public:
  BotPointer() = delete;

  static constexpr int kFinger = 1;  // a touch, so a mouse over the window never mixes in

  [[nodiscard]] static engine::Vector2 ToScreen(engine::Vector3 world);  // pixels, origin lower-left
  [[nodiscard]] static engine::Vector3 ToWorld(engine::Vector2 screen);  // on the z = 0 plane

  static engine::Routine Tap(engine::Vector3 world);
  // Down at from, `steps` moves to `to`, a correction for `carried`, up.
  static engine::Routine Drag(engine::Vector3 from, engine::Vector3 to, int steps, engine::ObjectRef carried);
};
