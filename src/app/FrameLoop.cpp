#include "app/FrameLoop.h"

#include <algorithm>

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

LoopEnd RunFrames(World& world, VideoBackend& video, AudioDevice& audio, const FrameLoopSettings& settings) {
  for (;;) {
    const float seconds = video.WaitFrame();
    const bool wasAway = world.HoldsApplicationPause(&video);
    const PlatformEvents events = video.PumpEvents();
    HandOn(events, world, &video);
    if (events.quit) return LoopEnd::Quit;
    if (world.HoldsApplicationPause(&video)) continue;  // nothing runs and nothing is drawn
    // The wait of the frame that brought the window back was spent away.
    const float step = wasAway ? std::min(seconds, VideoBackend::kFixedStep) : seconds;
    world.Step(step);
    audio.Advance(step);
    const DrawList list = RenderSystem::BuildDrawList(world);
    if (!settings.screenshot.empty() && Time::unscaledTime() >= settings.screenshotAt) {
      const std::optional<CapturedImage> image = video.Capture(list, 0, 0);
      if (!image || !video.SavePng(*image, settings.screenshot)) return LoopEnd::ScreenshotFailed;
      Debug::Log("App: wrote the screenshot " + settings.screenshot.string());
      return LoopEnd::ScreenshotWritten;
    }
    video.Present(list);
    if (QuitRequest::Pending()) return LoopEnd::Quit;
    if (settings.stopAt && Time::unscaledTime() >= *settings.stopAt) return LoopEnd::TimeUp;
  }
}

}  // namespace engine
