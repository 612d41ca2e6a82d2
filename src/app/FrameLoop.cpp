#include "app/FrameLoop.h"

#include "platform/audio/AudioDevice.h"
#include "platform/backend/VideoBackend.h"
#include "platform/core/Log.h"
#include "platform/core/QuitRequest.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/RenderSystem.h"

namespace engine {

LoopEnd RunFrames(World& world, VideoBackend& video, AudioDevice& audio, const FrameLoopSettings& settings) {
  for (;;) {
    const float seconds = video.WaitFrame();
    if (video.PumpEvents()) return LoopEnd::Quit;
    world.Step(seconds);
    audio.Advance(seconds);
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
