/*
 * Keeps a scaled and an unscaled total in one shared clock, moved on either by a frame or by an
 * idle stretch between frames. Negative durations count as zero, so neither total runs backwards.
 */
#include "platform/core/Time.h"

#include <algorithm>

namespace engine {
namespace {
struct Clock {
  float delta = 0, unscaledDelta = 0, scale = 1;
  double time = 0, unscaledTime = 0;
  long frames = 0;
  bool held = false;
} g_clock;
}  // namespace

float Time::deltaTime() { return g_clock.delta; }
float Time::unscaledDeltaTime() { return g_clock.unscaledDelta; }
double Time::time() { return g_clock.time; }
double Time::unscaledTime() { return g_clock.unscaledTime; }
float Time::timeScale() { return g_clock.scale; }
void Time::SetTimeScale(float scale) { g_clock.scale = std::max(0.0f, scale); }
long Time::frameCount() { return g_clock.frames; }
bool Time::gameClockHeld() { return g_clock.held; }

void Time::Advance(float unscaledSeconds, bool gameClockHeld) {
  g_clock.unscaledDelta = std::max(0.0f, unscaledSeconds);
  // At scale 2, a 0.5 s frame gives a delta of 1 s; while held it gives 0, yet the unscaled total
  // still grows.
  g_clock.delta = gameClockHeld ? 0.0f : g_clock.unscaledDelta * g_clock.scale;
  g_clock.time += g_clock.delta;
  g_clock.unscaledTime += g_clock.unscaledDelta;
  ++g_clock.frames;
  g_clock.held = gameClockHeld;
}

void Time::Skip(double unscaledSeconds, bool gameClockHeld) {
  const double seconds = std::max(0.0, unscaledSeconds);
  g_clock.unscaledTime += seconds;
  if (!gameClockHeld) g_clock.time += seconds * g_clock.scale;
  g_clock.held = gameClockHeld;
}

// Also puts the scale back to 1 and releases the hold.
void Time::Reset() { g_clock = Clock{}; }

}  // namespace engine
