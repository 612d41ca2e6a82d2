// FrameLoop: the one loop of a run, the same in a window and headless; only
// the backends differ. Each frame: the video backend waits for the frame and
// gives its duration (real and clamped, or a fixed 1/60 s), what its pump
// brought is handed on to the engine, the world steps, the audio device
// advances by the same time, and the scene's draw list is built and
// presented (for a backend that draws anything). While the window is away
// (hidden, minimised) the world does not step: the game is paused as a
// phone's system pauses an app, and its clock stands still.
// The loop ends when the window is closed, at the stop time, or once the
// screenshot is written. Times are on the run's unscaled clock, so a game
// paused through the time scale still stops at its mark. A frame is one call
// of FrameLoop::Frame, so a desktop loop and a browser's frame callback both
// drive the same frames.
//
// A quiet screen costs nothing: when the world needs no frame
// (World::NextStepDue) and the backend can block, the loop sleeps until an
// event or the next due time, without stepping or presenting. The time slept
// then passes on the clocks as it would have over the frames that did not
// run (World::PassIdleTime, and the audio device), and one ordinary frame of
// at most 1/60 s follows: nothing moved meanwhile, so stepping over the gap
// at once is the same, and no per-frame integrator ever sees the gap as its
// delta time. Headless runs tick every frame. A browser cannot sleep inside
// a frame: its host asks Rest after each frame and, while the answer holds,
// calls no frame (the page's frame callback stops) until the time given or
// an event; the frame that follows takes the rest as the time slept.
#pragma once
#include <filesystem>
#include <optional>

#include "platform/backend/PlatformEvents.h"

namespace engine {

class World;
class VideoBackend;
class AudioDevice;

// Hands one pump's events on: input into the input queue, a new size to
// Screen, focus changes to the world's behaviours, and the window going away
// or coming back as an application pause that window holds.
void HandOn(const PlatformEvents& events, World& world, const void* window);

struct FrameLoopSettings {
  std::optional<double> stopAt;      // seconds; none: until the window closes
  std::filesystem::path screenshot;  // empty: none
  double screenshotAt = 1;           // seconds
};

enum class LoopEnd { Quit, TimeUp, ScreenshotWritten, ScreenshotFailed };

// How long the loop may go without a frame: until `seconds` from now, or,
// with none, until an event.
struct FrameRest {
  std::optional<double> seconds;
};

class FrameLoop {
 public:
  FrameLoop(World& world, VideoBackend& video, AudioDevice& audio, FrameLoopSettings settings);
  // One frame; how the loop ended once it has, else none.
  std::optional<LoopEnd> Frame();
  // For a host that cannot block: whether the loop may rest before its next
  // frame, and for how long; none when a frame is due. Once it has answered
  // a rest, the next Frame passes the time since the last frame as slept.
  [[nodiscard]] std::optional<FrameRest> Rest();

 private:
  World& world_;
  VideoBackend& video_;
  AudioDevice& audio_;
  FrameLoopSettings settings_;

  bool rested_ = false;  // the host rested since the last frame (Rest)

  // How long nothing needs a frame, none when one is due within a frame.
  [[nodiscard]] std::optional<FrameRest> IdleSpan() const;
  // Sleeps while nothing needs a frame; the seconds since the last frame
  // began when it slept, else none (the frame is paced by WaitFrame).
  std::optional<double> SleepWhileIdle();
};

// Frames until the loop ends.
LoopEnd RunFrames(World& world, VideoBackend& video, AudioDevice& audio, const FrameLoopSettings& settings);

}  // namespace engine
