// FrameLoop: the one loop of a run, the same in a window and headless; only
// the backends differ. Each frame: the video backend waits for the frame and
// gives its duration (real and clamped, or a fixed 1/60 s), events are
// pumped into the input queue, the world steps, the audio device advances
// by the same time, and the scene's draw list is presented. The loop ends
// when the window is closed, at the stop time, or once the screenshot is
// written. Times are on the run's unscaled clock, so a game paused through
// the time scale still stops at its mark.
#pragma once
#include <filesystem>
#include <optional>

namespace engine {

class World;
class VideoBackend;
class AudioDevice;

struct FrameLoopSettings {
  std::optional<double> stopAt;      // seconds; none: until the window closes
  std::filesystem::path screenshot;  // empty: none
  double screenshotAt = 1;           // seconds
};

enum class LoopEnd { Quit, TimeUp, ScreenshotWritten, ScreenshotFailed };

LoopEnd RunFrames(World& world, VideoBackend& video, AudioDevice& audio, const FrameLoopSettings& settings);

}  // namespace engine
