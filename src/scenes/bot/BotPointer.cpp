/*
 * Turns taps and drags given in world points into finger events in screen pixels and plays them.
 * Play hands a whole stroke to the outlet if one is set and waits for it to arrive, or else queues
 * the events itself. A drag takes two strokes with the finger held down between them, so its aim
 * can be corrected before the release.
 */
#include "scenes/bot/BotPointer.h"

#include <algorithm>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/CameraView.h"
#include "platform/input/EventSystem.h"

using engine::InputEvent;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kCanvasDepth = 100;  // the room's plane, in front of the camera
constexpr float kAimTolerance = 0.03f;  // world units

BotStrokeOutlet* g_outlet = nullptr;
bool g_saidHow = false;  // which way the strokes go is logged once a run

// By value: the stroke outlives the caller's statement.
engine::Routine Play(std::vector<InputEvent> stroke) {
  if (!g_saidHow) {
    g_saidHow = true;
    engine::Debug::Log(g_outlet ? "Autoplay: the finger's strokes are handed out to the host"
                                : "Autoplay: the finger feeds the engine's input queue directly");
  }
  // The outlet is not owned and is polled until the stroke arrives, so it must outlive that wait.
  if (BotStrokeOutlet* outlet = g_outlet) {
    const int ticket = outlet->Perform(stroke);
    const engine::WaitUntil arrived{[outlet, ticket] { return outlet->Arrived(ticket); }};
    co_await arrived;
    co_return;
  }
  for (const InputEvent& event : stroke) {
    engine::Input::QueueEvent(event);
    // One event a frame lets the game react to each finger position before the next.
    co_await engine::NextFrame{};
  }
}

}  // namespace

void BotPointer::SetOutlet(BotStrokeOutlet* outlet) {
  g_outlet = outlet;
  g_saidHow = false;
}

Vector2 BotPointer::ToScreen(Vector3 world) { return engine::CameraView::current().WorldToScreenPoint(world); }

Vector3 BotPointer::ToWorld(Vector2 screen) { return engine::ScreenToWorldPoint(screen, kCanvasDepth); }

engine::Routine BotPointer::Tap(Vector3 world) {
  const Vector2 at = ToScreen(world);
  std::vector<InputEvent> stroke{InputEvent::Down(at, kFinger), InputEvent::Up(at, kFinger)};
  co_await Play(std::move(stroke));
}

engine::Routine BotPointer::Drag(Vector3 from, Vector3 to, int steps, engine::ObjectRef carried) {
  steps = std::max(steps, 2);
  const Vector2 start = ToScreen(from);
  Vector2 end = ToScreen(to);
  std::vector<InputEvent> way{InputEvent::Down(start, kFinger)};
  // A first step past the drag threshold, so even a short way is a drag.
  const float threshold = engine::EventSystem::dragThresholdPixels() * 2;
  const Vector2 line = end - start;
  const float length = line.Length();
  // With a threshold of 20, a way of (100, 0) starts with (20, 0). A way of 20 or less, even zero,
  // kicks straight up instead, which also avoids dividing by zero.
  const Vector2 kick = length > threshold ? line * (threshold / length) : Vector2{0, threshold};
  way.push_back(InputEvent::Move(start + kick, kFinger));
  Vector2 at = start + kick;
  for (int i = 1; i <= steps; ++i) {
    // The steps share out what is left after the kick: from 20 to 100 in 16 steps is 5 each, and
    // the last lands on the end.
    at = start + kick + (end - start - kick) * (static_cast<float>(i) / static_cast<float>(steps));
    way.push_back(InputEvent::Move(at, kFinger));
  }
  co_await Play(std::move(way));
  std::vector<InputEvent> release;
  if (engine::GameObject* object = carried.get()) {
    // The carried object may not sit exactly under the finger, so its real distance from the
    // target is measured and the finger shifted by that much. If it is gone, the finger just
    // lifts.
    const Vector3 miss = to - object->transform()->position();
    if (miss.xy().Length() > kAimTolerance) {
      at = ToScreen(ToWorld(at) + Vector3{miss.x, miss.y, 0});
      release.push_back(InputEvent::Move(at, kFinger));
    }
  }
  release.push_back(InputEvent::Up(at, kFinger));
  co_await Play(std::move(release));
}
