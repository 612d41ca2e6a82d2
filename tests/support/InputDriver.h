// InputDriver: plays pointer and key input into the engine as a backend
// would (Input::QueueEvent) and steps the world one 1/60 s frame after each
// event, so handlers, routines and layout run between them as in a real
// run. World points are converted through the current camera
// (engine::CameraView). Needs a world with the EventSystem installed
// (EngineWorld does that). Header-only: every test executable compiles it.
#pragma once
#include <algorithm>

#include "platform/core/Math.h"
#include "platform/core/World.h"
#include "platform/input/CameraView.h"
#include "platform/input/Input.h"

namespace sr_test {

class InputDriver {
 public:
  explicit InputDriver(engine::World& world) : world_(world) {}

  int pointerId = 0;  // 0 is the mouse; set another for a second finger

  // Down, a frame, up, a frame.
  void tap(engine::Vector3 world) { tapScreen(ToScreen(world)); }
  void tapScreen(engine::Vector2 px) {
    press(px);
    release(px);
  }
  // Down at from, `steps` moves evenly to `to` (the last one on it), up at
  // to; one frame after each event. steps below 1 count as 1.
  void drag(engine::Vector3 from, engine::Vector3 to, int steps) { dragScreen(ToScreen(from), ToScreen(to), steps); }
  void dragScreen(engine::Vector2 from, engine::Vector2 to, int steps) {
    steps = std::max(1, steps);
    press(from);
    for (int i = 1; i <= steps; ++i) move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    release(to);
  }
  void key(engine::Key key) { Send(engine::InputEvent::KeyPress(key)); }
  void back() { key(engine::Key::Escape); }

  // One event and a frame each.
  void press(engine::Vector2 px) { Send(engine::InputEvent::Down(px, pointerId)); }
  void move(engine::Vector2 px) { Send(engine::InputEvent::Move(px, pointerId)); }
  void release(engine::Vector2 px) { Send(engine::InputEvent::Up(px, pointerId)); }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world_.Step(1.0f / 60.0f);
  }

  [[nodiscard]] static engine::Vector2 ToScreen(engine::Vector3 world) {
    return engine::CameraView::current().WorldToScreenPoint(world);
  }

 private:
  void Send(const engine::InputEvent& event) {
    engine::Input::QueueEvent(event);
    step();
  }
  engine::World& world_;
};

}  // namespace sr_test
