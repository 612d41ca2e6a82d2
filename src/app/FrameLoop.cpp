/*
 * Runs the game a frame at a time: wait or sleep, hand on the platform's events, step the world
 * and the sound by the same time, then capture or draw and test for an end. IdleSpan() decides
 * whether a sleep is possible. Frame() sleeps by itself, unless a host has called Rest() and slept
 * in its place.
 */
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

// The window pointer names who holds the pause. Frame() passes &video_ here and asks about the
// same pointer afterwards, so the two must match.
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

// An empty result means no sleeping now, while a FrameRest without seconds means that nothing
// known ends the sleep but an event. Otherwise the nearest time wins: with a step due in 3 s and
// stopAt 1 s away, the rest is 1 s.
std::optional<FrameRest> FrameLoop::IdleSpan() const {
  if (world_.HoldsApplicationPause(&video_)) return std::nullopt;
  const NextStep due = world_.NextStepDue();
  if (due.now()) return std::nullopt;
  std::optional<double> wait = due.SecondsFromNow();
  // The loop's own marks are on the unscaled clock.
  const auto mark = [&](double at) {
    const double left = std::max(0.0, at - Time::unscaledTime());
    wait = wait ? std::min(*wait, left) : left;
  };
  if (settings_.stopAt) mark(*settings_.stopAt);
  if (!settings_.screenshot.empty()) mark(settings_.screenshotAt);
  if (wait && *wait < VideoBackend::kFixedStep) return std::nullopt;  // due within a frame: tick
  return FrameRest{wait};
}

std::optional<double> FrameLoop::SleepWhileIdle() {
  // Reading the flag also clears it, so one Rest() counts for one frame only.
  if (std::exchange(rested_, false)) return video_.WaitForEvent(0.0);  // the host has slept already
  if (!video_.CanWaitForEvents()) return std::nullopt;
  const std::optional<FrameRest> rest = IdleSpan();
  if (!rest) return std::nullopt;
  return video_.WaitForEvent(rest->seconds);
}

std::optional<FrameRest> FrameLoop::Rest() {
  std::optional<FrameRest> rest = IdleSpan();
  rested_ = rest.has_value();
  return rest;
}

std::optional<LoopEnd> FrameLoop::Frame() {
  float seconds = 0;
  if (const std::optional<double> slept = SleepWhileIdle()) {
    // The gap is worked out in doubles, so a sleep shorter than a frame
    // leaves exactly none, never a rounding hair below zero.
    const double stepped = std::min(*slept, static_cast<double>(VideoBackend::kFixedStep));
    seconds = static_cast<float>(stepped);
    // A long sleep is split: one fixed step goes through the normal Step() below, and the
    // remainder passes as idle time. World and sound get equal shares of both, which keeps them
    // together.
    if (const double gap = *slept - stepped; gap > 0) {
      world_.PassIdleTime(gap);
      audio_.Advance(gap);
    }
  } else {
    seconds = video_.WaitFrame();
  }
  // Read before the events are handed on, since they may release the hold.
  const bool wasAway = world_.HoldsApplicationPause(&video_);
  const PlatformEvents events = video_.PumpEvents();
  HandOn(events, world_, &video_);
  if (events.quit) return LoopEnd::Quit;
  if (world_.HoldsApplicationPause(&video_)) return std::nullopt;  // nothing runs and nothing is drawn
  // The wait of the frame that brought the window back was spent away.
  const float step = wasAway ? std::min(seconds, VideoBackend::kFixedStep) : seconds;
  world_.Step(step);
  audio_.Advance(step);
  // Tested after the step, so this frame's time counts. A due screenshot ends the loop before the
  // frame is presented, and ahead of a pending quit or stopAt.
  if (!settings_.screenshot.empty() && Time::unscaledTime() >= settings_.screenshotAt) {
    const std::optional<CapturedImage> image = video_.Capture(RenderSystem::BuildDrawList(world_), 0, 0);
    if (!image || !video_.SavePng(*image, settings_.screenshot)) return LoopEnd::ScreenshotFailed;
    Debug::Log("App: wrote the screenshot " + settings_.screenshot.string());
    return LoopEnd::ScreenshotWritten;
  }
  if (video_.DrawsFrames()) video_.Present(RenderSystem::BuildDrawList(world_));
  // Checked after drawing, so the frame that asked to quit is still shown; quitting wins over
  // running out of time.
  if (QuitRequest::Pending()) return LoopEnd::Quit;
  if (settings_.stopAt && Time::unscaledTime() >= *settings_.stopAt) return LoopEnd::TimeUp;
  return std::nullopt;
}

// Blocks until a frame reports an end. Rest() is not called here, so the loop does its own
// sleeping.
LoopEnd RunFrames(World& world, VideoBackend& video, AudioDevice& audio, const FrameLoopSettings& settings) {
  FrameLoop loop(world, video, audio, settings);
  for (;;)
    if (const std::optional<LoopEnd> end = loop.Frame()) return *end;
}

}  // namespace engine
