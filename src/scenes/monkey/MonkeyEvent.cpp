/*
 * Draws one event from the shared Random and puts an event into words for the report. PickEvent
 * chooses the kind by weight first, then fills only the fields that kind uses and leaves the rest
 * at their defaults. Nothing is kept between calls, so the same Random state, targets and screen
 * size give the same event. The number and order of draws are therefore part of what a seed
 * replays.
 */
#include "scenes/monkey/MonkeyEvent.h"

#include <cstdio>

#include "platform/core/Random.h"

using engine::Random;
using engine::Vector2;

namespace {

using Kind = MonkeyEvent::Kind;

// How often each kind comes up. Touches dominate, as in play; waits let the
// level clock, the adverts and the pop-up animations run on their own.
struct Weight {
  Kind kind;
  int weight;
};
// The weights add up to 100, so each reads as a percentage; PickKind sums them itself and needs no
// fixed total.
constexpr Weight kWeights[] = {
    {Kind::Tap, 45},    {Kind::Drag, 20},      {Kind::LongPress, 6},        {Kind::Back, 8},
    {Kind::Resize, 3},  {Kind::FocusLoss, 3},  {Kind::ApplicationPause, 3}, {Kind::Wait, 12},
};
constexpr float kAimedShare = 0.8f;  // touches aimed at something that takes them
// Applied to each axis: a target at (100, 200) is touched between 88 and 112 across and 188 and
// 212 up.
constexpr float kAimJitter = 12;     // pixels around a target's centre

Kind PickKind() {
  int total = 0;
  for (const Weight& w : kWeights) total += w.weight;
  int roll = Random::Range(0, total);
  // Walks the table, taking each weight off the roll: 70 becomes 25 after Tap and 5 after Drag,
  // which is below 6, so it is a long press.
  for (const Weight& w : kWeights) {
    if (roll < w.weight) return w.kind;
    roll -= w.weight;
  }
  return Kind::Wait;
}

Vector2 AnyPoint(int width, int height) {
  return {Random::Range(0.0f, static_cast<float>(width)), Random::Range(0.0f, static_cast<float>(height))};
}

Vector2 PickPoint(const std::vector<Vector2>& targets, int width, int height) {
  // The empty test comes first, so no index is drawn from an empty list.
  if (targets.empty() || Random::Value() > kAimedShare) return AnyPoint(width, height);
  const Vector2 centre = targets[static_cast<size_t>(Random::Range(0, static_cast<int>(targets.size())))];
  return centre + Vector2{Random::Range(-kAimJitter, kAimJitter), Random::Range(-kAimJitter, kAimJitter)};
}

std::string Point(Vector2 p) {
  char text[48];
  // Rounded to whole pixels, so a listed point can be up to half a pixel from the one sent.
  std::snprintf(text, sizeof text, "(%.0f, %.0f)", static_cast<double>(p.x), static_cast<double>(p.y));
  return text;
}

}  // namespace

MonkeyEvent PickEvent(const std::vector<Vector2>& targets, int screenWidth, int screenHeight) {
  MonkeyEvent event;
  event.kind = PickKind();
  switch (event.kind) {
    case Kind::Tap: event.from = PickPoint(targets, screenWidth, screenHeight); break;
    case Kind::Drag:
      event.from = PickPoint(targets, screenWidth, screenHeight);
      event.to = PickPoint(targets, screenWidth, screenHeight);
      // Whole-number ranges leave out the upper bound: 2 to 29 moves, so even the shortest drag
      // passes a point halfway.
      event.frames = Random::Range(2, 30);
      break;
    case Kind::LongPress:
      event.from = PickPoint(targets, screenWidth, screenHeight);
      event.frames = Random::Range(30, 90);
      break;
    case Kind::Resize:
      // Up to 1920 wide and, below, 1080 high; the two are drawn independently, so odd proportions
      // come up too.
      event.width = Random::Range(640, 1921);
      event.height = Random::Range(360, 1081);
      break;
    case Kind::FocusLoss: event.frames = Random::Range(1, 120); break;
    case Kind::ApplicationPause: event.frames = Random::Range(1, 120); break;
    case Kind::Wait: event.frames = Random::Range(10, 240); break;
    case Kind::Back: break;
  }
  return event;
}

std::string Describe(const MonkeyEvent& event) {
  const std::string frames = std::to_string(event.frames) + " frames";
  switch (event.kind) {
    case Kind::Tap: return "tap " + Point(event.from);
    case Kind::Drag: return "drag " + Point(event.from) + " to " + Point(event.to) + " in " + frames;
    case Kind::LongPress: return "long press " + Point(event.from) + " for " + frames;
    case Kind::Back: return "back key";
    case Kind::Resize: return "resize to " + std::to_string(event.width) + "x" + std::to_string(event.height);
    case Kind::FocusLoss: return "focus lost for " + frames;
    case Kind::ApplicationPause: return "application paused for " + frames;
    case Kind::Wait: return "wait " + frames;
  }
  return "?";
}
