// The test network's modes as the command line names them, and what each
// mode makes of a load.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/ads/TestAdMode.h"

using namespace engine::ads;

// Checks the exact-match parsing of mode names, where another case or an added hyphen gives no
// mode, and then the behaviour record each mode yields.
TEST(TestAdModeTest, NamesParseToTheirModesAndNothingElseDoes) {
  const struct {
    std::string text;
    std::optional<TestAdMode> mode;
  } cases[] = {
      {"fill", TestAdMode::Fill}, {"nofill", TestAdMode::NoFill}, {"slow", TestAdMode::Slow},
      {"skip", TestAdMode::Skip}, {"Fill", std::nullopt},         {"", std::nullopt},
      {"no-fill", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseTestAdMode(c.text), c.mode) << c.text;
}

TEST(TestAdModeTest, OnlyNoFillFailsOnlySlowIsSlowOnlySkipSkips) {
  for (TestAdMode mode : {TestAdMode::Fill, TestAdMode::NoFill, TestAdMode::Slow, TestAdMode::Skip}) {
    const TestAdBehaviour b = BehaviourOf(mode);
    EXPECT_EQ(b.fills, mode != TestAdMode::NoFill);
    // A load counts as slow here once it takes more than three seconds.
    EXPECT_EQ(b.loadSeconds > 3, mode == TestAdMode::Slow);
    // Zero would still count as a skip; only a negative value marks a mode without one.
    EXPECT_EQ(b.autoSkipSeconds >= 0, mode == TestAdMode::Skip);
  }
}
