// Short monkey runs as the app runs them: `sparkle-rooms --headless
// --monkey SEED N`, from a fresh data folder and from a played one, in
// every test advert mode; each must hold every invariant to its end and
// get through all five scenes. Long runs: scripts/monkey.sh.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/GameEntry.h"
#include "app/Options.h"
#include "app/SparkleRoomsEntry.h"
#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "platform/storage/Settings.h"
#include "scenes/RoomLayout.h"

namespace {

// Checks the monkey's command line, then runs the whole application headless with it and judges
// the run by its exit code and printed summary. Each run case picks an advert mode, a seed and
// whether a played data folder is prepared first. The arguments go through the same parser the
// first test covers, so options, entry point and application are exercised together. Settings and
// the game entry are process-wide, which is why the folder is written and closed, and the entry
// set, before the application starts.
constexpr int kEvents = 2500;

TEST(MonkeyOptions, TakeASeedAndACountAndRefuseWhatCannotGoWithThem) {
  const engine::ParseResult good = engine::ParseOptions({"--monkey", "12", "3000", "--headless"});
  ASSERT_EQ(good.error, "");
  ASSERT_TRUE(good.options.monkey);
  EXPECT_EQ(good.options.monkey->seed, 12u);
  EXPECT_EQ(good.options.monkey->events, 3000);
  EXPECT_TRUE(good.options.headless);
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  // Covers too few values, a seed that is not a number, counts of zero and below, and options that
  // clash. The last case puts --seed first, so the clash must be found whichever option comes
  // earlier.
  for (const Case& c : {Case{{"--monkey", "12"}, "--monkey needs a seed and a number of events"},
                        Case{{"--monkey"}, "--monkey needs a value"},
                        Case{{"--monkey", "x", "10"}, "--monkey needs a seed"},
                        Case{{"--monkey", "1", "0"}, "--monkey needs a seed"},
                        Case{{"--monkey", "1", "-5"}, "--monkey needs a seed"},
                        Case{{"--monkey", "1", "10", "--autoplay"}, "--monkey cannot go with --autoplay"},
                        Case{{"--monkey", "1", "10", "--room", "2"}, "--monkey cannot go with --room"},
                        Case{{"--seed", "4", "--monkey", "1", "10"}, "--monkey cannot go with --seed"}})
    EXPECT_NE(engine::ParseOptions(c.args).error.find(c.says), std::string::npos)
        << engine::ParseOptions(c.args).error;
}

// A data folder of a player who has been here before: the tutorial done,
// rooms opened, sound off, a few starts and yesterday's daily reward.
void WritePlayedFolder(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  // A fatal assertion returns from the function it stands in, which is why this helper has to
  // return void.
  ASSERT_TRUE(engine::Settings::Open(folder / "settings.db"));
  engine::Settings::SetInt("TUTORIAL", 1);
  engine::Settings::SetInt("LastLevel", 5);
  engine::Settings::SetInt("SoundOn", 0);
  engine::Settings::SetInt("appStartedNumber", 4);
  engine::Settings::SetInt("LevelReward", 2);
  // Computed from the current time, so the stored date is one day old whenever the test runs.
  engine::Settings::SetString("VremeQuit", engine::DateTime::Now().AddDays(-1).ToCultureString());
  // Closed here so that the application opens the folder itself and reads these values back from
  // it.
  engine::Settings::Close();
}

struct RunCase {
  // Also used as a folder name and as part of the test name, so it must stay a plain word of
  // letters.
  const char* ads;
  bool played;
  uint64_t seed;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe the parameter, so it
// has to live in the same namespace as RunCase.
void PrintTo(const RunCase& c, std::ostream* os) {
  *os << c.ads << (c.played ? ", played" : ", fresh") << ", seed " << c.seed;
}

class MonkeyRun : public testing::TestWithParam<RunCase> {};

TEST_P(MonkeyRun, HoldsEveryInvariantThroughEveryScene) {
  const RunCase& c = GetParam();
  engine::Debug::SetMinimumEcho(engine::LogLevel::Error);
  // An absolute path from the build, so the layouts are found whatever the working directory is.
  RoomLayout::SetFolder(std::string(SR_SOURCE_DIR) + "/assets/layouts");
  engine::SetGameEntry(SparkleRoomsEntry());
  std::vector<std::string> args = {"--headless", "--ads", c.ads, "--monkey", std::to_string(c.seed),
                                   std::to_string(kEvents)};
  // Named after the advert mode alone. The played cases use nofill, skip and fill once each; two
  // played cases with one mode would share a folder.
  const std::filesystem::path folder = std::filesystem::path(SR_BINARY_DIR) / "monkey-played" / c.ads;
  if (c.played) {
    // Clears what an interrupted earlier run may have left, so the run starts from exactly the
    // values written next.
    std::filesystem::remove_all(folder);
    WritePlayedFolder(folder);
    args.insert(args.end(), {"--data-dir", folder.string()});
  }
  const engine::ParseResult parsed = engine::ParseOptions(args);
  ASSERT_EQ(parsed.error, "");

  // Capturing starts only around the run, and the text is shown when a check below fails.
  testing::internal::CaptureStdout();
  const int code = engine::RunApplication(parsed.options);
  const std::string out = testing::internal::GetCapturedStdout();

  EXPECT_EQ(code, 0) << out;
  // The exit code does not say how far the run got; the printed count shows that it reached all
  // 2500 events.
  EXPECT_NE(out.find(std::to_string(kEvents) + " events"), std::string::npos) << out;
  // One exact piece of text with the names in alphabetical order, not in order of visit. A missing
  // scene breaks the match.
  EXPECT_NE(out.find("scenes reached: Home Intro Map Room Splash"), std::string::npos) << out;
  // The checks above do not return on failure, so the folder is removed after a failed run too.
  if (c.played) std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(AdModes, MonkeyRun,
                         testing::Values(RunCase{"fill", false, 1}, RunCase{"nofill", true, 2},
                                         RunCase{"slow", false, 3}, RunCase{"skip", true, 4},
                                         RunCase{"fill", true, 5}),
                         [](const testing::TestParamInfo<RunCase>& info) {
                           return std::string(info.param.ads) + (info.param.played ? "Played" : "Fresh");
                         });

}  // namespace
