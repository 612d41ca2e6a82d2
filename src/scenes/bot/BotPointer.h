// BotPointer: the bot's finger. It plays taps and drags as strokes of
// pointer events (down, moves, up). By default a stroke goes into the
// engine's input queue exactly as a backend reports a touch (engine::Input::
// QueueEvent), one event per frame, so every press goes through the real
// raycasts, drag threshold and pointer handlers. A host that can perform
// strokes with its own input device (the browser page) installs a
// BotStrokeOutlet instead: each stroke is handed out and the finger waits
// until it has been performed and its events have reached the engine. A
// drag can carry an object: just before letting go the finger corrects its
// aim so the carried object, not the fingertip, lands on the target; the
// drag is two strokes so the correction sees where the first left it.
// Depends on the engine core and input. The routines must be awaited by a
// routine of a behaviour that outlives the drag; a carried object that
// disappears mid-drag ends the correction, not the drag.
#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/input/Input.h"
#include "platform/input/ObjectRef.h"

// Performs the bot's strokes outside the engine; the events come back in
// through the host's ordinary input backend.
class BotStrokeOutlet {
 public:
  virtual ~BotStrokeOutlet() = default;
  // Queues a stroke (screen pixels, origin lower-left) to be performed in
  // order, a frame or more apart; returns its ticket.
  virtual int Perform(const std::vector<engine::InputEvent>& stroke) = 0;
  // The stroke has been performed and all its events are in the engine's input queue.
  [[nodiscard]] virtual bool Arrived(int ticket) const = 0;
};

class BotPointer {
 public:
  BotPointer() = delete;

  static constexpr int kFinger = 1;  // a touch, so a mouse over the window never mixes in

  [[nodiscard]] static engine::Vector2 ToScreen(engine::Vector3 world);  // pixels, origin lower-left
  [[nodiscard]] static engine::Vector3 ToWorld(engine::Vector2 screen);  // on the z = 0 plane

  static engine::Routine Tap(engine::Vector3 world);
  // Down at from, `steps` moves to `to`, a correction for `carried`, up.
  static engine::Routine Drag(engine::Vector3 from, engine::Vector3 to, int steps, engine::ObjectRef carried);

  // nullptr (the default): strokes go straight into the input queue. The outlet must outlive its use.
  static void SetOutlet(BotStrokeOutlet* outlet);
};
