// The bot as the app runs it: `sparkle-rooms --autoplay --headless` on a
// fresh data folder clears all eight rooms through real input, tutorial
// included, and says so room by room.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "app/Application.h"
#include "app/GameEntry.h"
#include "app/Options.h"
#include "app/SparkleRoomsEntry.h"
#include "platform/core/Log.h"
#include "scenes/RoomLayout.h"
#include "state/ItemsData.h"

namespace {

TEST(Autoplay, OptionsAskForItAndTheAdModeAndRefuseWhatCannotGoWithIt) {
  const engine::ParseResult good = engine::ParseOptions({"--autoplay", "--ads", "skip", "--headless"});
  ASSERT_EQ(good.error, "");
  EXPECT_TRUE(good.options.autoplay);
  EXPECT_EQ(good.options.ads, engine::ads::TestAdMode::Skip);
  EXPECT_EQ(engine::ParseOptions({}).options.ads, engine::ads::TestAdMode::Fill);
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  // The first three cases are faults in a single option, the rest are pairs that exclude each
  // other. The last puts --autoplay second, so the refusal must not depend on the order of the
  // arguments.
  for (const Case& c : {Case{{"--ads", "sometimes"}, "--ads needs fill, nofill, slow or skip"},
                        Case{{"--ads"}, "--ads needs a value"},
                        Case{{"--autoplay=1"}, "--autoplay takes no value"},
                        Case{{"--autoplay", "--room", "3"}, "--autoplay cannot go with --room"},
                        Case{{"--autoplay", "--data-dir", "/tmp/x"}, "--autoplay cannot go with --data-dir"},
                        Case{{"--screenshot", "a.png", "--autoplay"}, "--autoplay cannot go with --screenshot"}})
    EXPECT_NE(engine::ParseOptions(c.args).error.find(c.says), std::string::npos)
        << engine::ParseOptions(c.args).error;
}

TEST(Autoplay, HeadlessClearsEveryRoomInTurn) {
  engine::Debug::SetMinimumEcho(engine::LogLevel::Error);
  // The layout folder and the game entry have to be set before RunApplication, which gets only the
  // parsed options.
  RoomLayout::SetFolder(std::string(SR_SOURCE_DIR) + "/assets/layouts");
  engine::SetGameEntry(SparkleRoomsEntry());
  const engine::ParseResult parsed = engine::ParseOptions({"--autoplay", "--headless", "--seed", "3"});
  ASSERT_TRUE(parsed.error.empty()) << parsed.error;

  testing::internal::CaptureStdout();
  const int code = engine::RunApplication(parsed.options);
  const std::string out = testing::internal::GetCapturedStdout();
  // Capturing swallowed the run's output, so it is printed again for the test log.
  std::printf("%s", out.c_str());

  EXPECT_EQ(code, 0);
  std::istringstream lines(out);
  // The whole line must match, and other output is skipped. The groups are room, cleared, total,
  // minutes and seconds: "1:07 left" counts as 67 seconds.
  const std::regex line(R"(room (\d): cleared (\d+)/(\d+) tasks, (\d):(\d\d) left)");
  int room = 0;
  for (std::string text; std::getline(lines, text);) {
    std::smatch m;
    if (!std::regex_match(text, m, line)) continue;
    ++room;
    // Counting the matching lines and comparing with the printed number catches a room that is
    // missing, repeated or out of order.
    EXPECT_EQ(std::stoi(m[1]), room);
    // Init makes ActiveRoom this room's list, so the cleared count is held against the game's data
    // and not just against the total the bot printed.
    ItemsData::Init(room);
    EXPECT_EQ(std::stoi(m[2]), static_cast<int>(ItemsData::ActiveRoom->size())) << text;
    EXPECT_EQ(m[2], m[3]) << text;
    EXPECT_GT(std::stoi(m[4]) * 60 + std::stoi(m[5]), 0) << text;
  }
  // With no matching line the loop checks nothing, so this count is what fails then.
  EXPECT_EQ(room, 8) << out;
}

}  // namespace
