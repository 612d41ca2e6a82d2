// The monkey's events: the seed alone decides them, every kind comes up,
// touches stay on the screen and most go where something takes them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "scenes/monkey/MonkeyEvent.h"

namespace {

using Kind = MonkeyEvent::Kind;

// Reseeds the one shared Random on entry, so a list depends on the arguments and not on draws made
// earlier. Events are compared by their Describe text, so a difference that text leaves out would
// go unnoticed.
std::vector<std::string> Draw(uint64_t seed, int count, const std::vector<engine::Vector2>& targets) {
  engine::Random::Seed(seed);
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) lines.push_back(Describe(PickEvent(targets, 1280, 720)));
  return lines;
}

TEST(MonkeyEvent, TheSeedDecidesTheEvents) {
  EXPECT_EQ(Draw(7, 200, {{100, 100}}), Draw(7, 200, {{100, 100}}));
  // One differing line among the 200 is enough to pass.
  EXPECT_NE(Draw(7, 200, {{100, 100}}), Draw(8, 200, {{100, 100}}));
}

TEST(MonkeyEvent, EveryKindComesUpAndTouchesStayOnTheScreenNearTargets) {
  engine::Random::Seed(3);
  const engine::Vector2 target{640, 360};
  std::set<Kind> kinds;
  int touches = 0, aimed = 0;
  for (int i = 0; i < 2000; ++i) {
    const MonkeyEvent e = PickEvent({target}, 1280, 720);
    kinds.insert(e.kind);
    EXPECT_GE(e.frames, 1) << Describe(e);
    if (e.kind == Kind::Resize) {
      EXPECT_TRUE(e.width >= 640 && e.height >= 360) << Describe(e);
    }
    // The kinds that get past this are the ones whose start point is checked and counted; the
    // frame check above covers every kind.
    if (e.kind != Kind::Tap && e.kind != Kind::Drag && e.kind != Kind::LongPress) continue;
    ++touches;
    EXPECT_TRUE(e.from.x >= 0 && e.from.x <= 1280 && e.from.y >= 0 && e.from.y <= 720) << Describe(e);
    if ((e.from - target).Length() < 20) ++aimed;
  }
  // A new kind that PickEvent can draw breaks this count until it is raised.
  EXPECT_EQ(kinds.size(), 8u);
  // Integer division rounds down: with 1001 touches the bound is 700, so at least 701 must start
  // within 20 of the target.
  EXPECT_GT(aimed, touches * 7 / 10);
  EXPECT_LT(aimed, touches);  // some go anywhere
}

}  // namespace
