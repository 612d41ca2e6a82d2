#include "app/FrameLoop.h"

#include <algorithm>
#include <utility>

#include "platform/audio/AudioDevice.h"
#include "platform/backend/VideoBackend.h"
#include "platform/core/Log.h"
#include "platform/core/QuitRequest.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSystem.h"

namespace engine {

void HandOn(const PlatformEvents& events, World& world, const void* window) {
  for (const InputEvent& event : events.input) Input::QueueEvent(event);
  if (events.screen) Screen::SetSize(events.screen->width, events.screen->height, events.screen->pointScale);
  for (const WindowChange change : events.window) {
    switch (change) {
      case WindowChange::FocusGained: world.SendApplicationFocus(true); break;
      case WindowChange::FocusLost: world.SendApplicationFocus(false); break;
      case WindowChange::WentAway: world.HoldApplicationPause(window, true); break;
      case WindowChange::CameBack: world.HoldApplicationPause(window, false); break;
    }
  }
}

FrameLoop::FrameLoop(World& world, VideoBackend& video, AudioDevice& audio, FrameLoopSettings settings)
    : world_(world), video_(video), audio_(audio), settings_(std::move(settings)) {}

std::optional<LoopEnd> FrameLoop::Frame() {
  const float seconds = video_.WaitFrame();
  const bool wasAway = world_.HoldsApplicationPause(&video_);
  const PlatformEvents events = video_.PumpEvents();
  HandOn(events, world_, &video_);
  if (events.quit) return LoopEnd::Quit;
  if (world_.HoldsApplicationPause(&video_)) return std::nullopt;  // nothing runs and nothing is drawn
  // The wait of the frame that brought the window back was spent away.
  const float step = wasAway ? std::min(seconds, VideoBackend::kFixedStep) : seconds;
  world_.Step(step);
  audio_.Advance(step);
  const DrawList list = RenderSystem::BuildDrawList(world_);
  if (!settings_.screenshot.empty() && Time::unscaledTime() >= settings_.screenshotAt) {
    const std::optional<CapturedImage> image = video_.Capture(list, 0, 0);
    if (!image || !video_.SavePng(*image, settings_.screenshot)) return LoopEnd::ScreenshotFailed;
    Debug::Log("App: wrote the screenshot " + settings_.screenshot.string());
    return LoopEnd::ScreenshotWritten;
  }
  video_.Present(list);
  if (QuitRequest::Pending()) return LoopEnd::Quit;
  if (settings_.stopAt && Time::unscaledTime() >= *settings_.stopAt) return LoopEnd::TimeUp;
  return std::nullopt;
}

LoopEnd RunFrames(World& world, VideoBackend& video, AudioDevice& audio, const FrameLoopSettings& settings) {
  FrameLoop loop(world, video, audio, settings);
  for (;;)
    if (const std::optional<LoopEnd> end = loop.Frame()) return *end;
}

}  // namespace engine
