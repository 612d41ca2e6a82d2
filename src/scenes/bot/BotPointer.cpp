#include "scenes/bot/BotPointer.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/input/CameraView.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"

using engine::InputEvent;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kCanvasDepth = 100;  // the room's plane, in front of the camera
constexpr float kAimTolerance = 0.03f;  // world units

engine::Routine Send(const InputEvent& event) {
  engine::Input::QueueEvent(event);
  co_await engine::NextFrame{};
}

}  // namespace

Vector2 BotPointer::ToScreen(Vector3 world) { return engine::CameraView::current().WorldToScreenPoint(world); }

Vector3 BotPointer::ToWorld(Vector2 screen) { return engine::ScreenToWorldPoint(screen, kCanvasDepth); }

engine::Routine BotPointer::Tap(Vector3 world) {
  const Vector2 at = ToScreen(world);
  co_await Send(InputEvent::Down(at, kFinger));
  co_await Send(InputEvent::Up(at, kFinger));
}

engine::Routine BotPointer::Drag(Vector3 from, Vector3 to, int steps, engine::ObjectRef carried) {
  steps = std::max(steps, 2);
  const Vector2 start = ToScreen(from);
  Vector2 end = ToScreen(to);
  co_await Send(InputEvent::Down(start, kFinger));
  // A first step past the drag threshold, so even a short way is a drag.
  const float threshold = engine::EventSystem::dragThresholdPixels() * 2;
  const Vector2 way = end - start;
  const float length = way.Length();
  const Vector2 kick = length > threshold ? way * (threshold / length) : Vector2{0, threshold};
  co_await Send(InputEvent::Move(start + kick, kFinger));
  Vector2 at = start + kick;
  for (int i = 1; i <= steps; ++i) {
    at = start + kick + (end - start - kick) * (static_cast<float>(i) / static_cast<float>(steps));
    co_await Send(InputEvent::Move(at, kFinger));
  }
  if (engine::GameObject* object = carried.get()) {
    const Vector3 miss = to - object->transform()->position();
    if (miss.xy().Length() > kAimTolerance) {
      at = ToScreen(ToWorld(at) + Vector3{miss.x, miss.y, 0});
      co_await Send(InputEvent::Move(at, kFinger));
    }
  }
  co_await Send(InputEvent::Up(at, kFinger));
}
