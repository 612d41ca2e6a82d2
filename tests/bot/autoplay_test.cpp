// The bot as the app runs it: `sparkle-rooms --autoplay --headless` on a
// fresh data folder (or a new one it is given) clears all eight rooms
// through real input, tutorial included, and says so room by room.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>

#include "app/Application.h"
#include "app/GameEntry.h"
#include "app/Options.h"
#include "app/SparkleRoomsEntry.h"
#include "platform/core/Log.h"
#include "platform/storage/Settings.h"
#include "scenes/RoomLayout.h"
#include "state/GameData.h"
#include "state/RoomRecords.h"
#include "state/ItemsData.h"

namespace {

// A parse that succeeds leaves error empty, so the checks on options come after that one. Ads
// default to Fill when nothing is said, and --autoplay-taps switches on both autoplay flags, while
// plain --autoplay leaves the taps flag off.
TEST(Autoplay, OptionsAskForItAndTheAdModeAndRefuseWhatCannotGoWithIt) {
  const engine::ParseResult good = engine::ParseOptions({"--autoplay", "--ads", "skip", "--headless"});
  ASSERT_EQ(good.error, "");
  EXPECT_TRUE(good.options.autoplay);
  EXPECT_EQ(good.options.ads, engine::ads::TestAdMode::Skip);
  EXPECT_EQ(engine::ParseOptions({}).options.ads, engine::ads::TestAdMode::Fill);
  const engine::ParseResult taps = engine::ParseOptions({"--autoplay-taps"});
  EXPECT_TRUE(taps.options.autoplay && taps.options.autoplayTaps);
  EXPECT_FALSE(good.options.autoplayTaps);
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  // Each refusal is matched as a substring, so the message may carry more text around it. Autoplay
  // stands before the option it clashes with in one case and after it in another, because the
  // clash must be found in either order.
  for (const Case& c : {Case{{"--ads", "sometimes"}, "--ads needs fill, nofill, slow or skip"},
                        Case{{"--ads"}, "--ads needs a value"},
                        Case{{"--autoplay=1"}, "--autoplay takes no value"},
                        Case{{"--autoplay", "--room", "3"}, "--autoplay cannot go with --room"},
                        Case{{"--screenshot", "a.png", "--autoplay"}, "--autoplay cannot go with --screenshot"},
                        Case{{"--autoplay-taps", "--autoplay"}, "--autoplay-taps cannot go with --autoplay"},
                        Case{{"--autoplay-taps", "--room", "2"}, "--autoplay-taps cannot go with --room"}})
    EXPECT_NE(engine::ParseOptions(c.args).error.find(c.says), std::string::npos)
        << engine::ParseOptions(c.args).error;
}

// Gives a path that does not exist yet: leftovers are removed and nothing is created, so the
// caller decides whether the folder is there. The process id keeps test processes running at the
// same time out of each other's folders. Removing a folder that is not there is no error.
std::filesystem::path ScratchFolder(const std::string& name) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("sr_autoplay_" + name + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  return folder;
}

TEST(Autoplay, ANamedDataFolderMustBeNewOrEmpty) {
  const std::filesystem::path used = ScratchFolder("used");
  std::filesystem::create_directories(used);
  // The stream is a temporary, so the file is written out and closed at the end of this statement,
  // before the application looks at the folder.
  std::ofstream(used / "settings.db") << "a player's progress";
  const engine::ParseResult parsed = engine::ParseOptions({"--autoplay", "--headless", "--data-dir", used.string()});
  // Parsing accepts the folder; the refusal comes only when the application runs, as exit code 2
  // and a message on stderr.
  ASSERT_EQ(parsed.error, "");
  testing::internal::CaptureStderr();
  EXPECT_EQ(engine::RunApplication(parsed.options), 2);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("--autoplay --data-dir needs a new or empty folder; " +
                                                         used.string() + " is not"),
            std::string::npos);
  // The refused run must leave the existing file exactly as it was, not just exit with the right
  // code.
  std::ifstream kept(used / "settings.db");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "a player's progress");
  std::filesystem::remove_all(used);
}

// Into a new folder named on the command line, so what the bot leaves
// behind can be read afterwards: every room's stars and best time.
void ClearsEveryRoomInTurn(const std::string& mode) {
  engine::Debug::SetMinimumEcho(engine::LogLevel::Error);
  // Built from the source directory, so the layouts are found whatever folder the test is started
  // from.
  RoomLayout::SetFolder(std::string(SR_SOURCE_DIR) + "/assets/layouts");
  engine::SetGameEntry(SparkleRoomsEntry());
  const std::filesystem::path folder = ScratchFolder("clears");
  const engine::ParseResult parsed =
      engine::ParseOptions({mode, "--headless", "--seed", "3", "--data-dir", folder.string()});
  ASSERT_TRUE(parsed.error.empty()) << parsed.error;

  // Capturing swallows what the run prints, so the text is printed again below to stay in the
  // test's own output.
  testing::internal::CaptureStdout();
  const int code = engine::RunApplication(parsed.options);
  const std::string out = testing::internal::GetCapturedStdout();
  std::printf("%s", out.c_str());

  EXPECT_EQ(code, 0);
  std::istringstream lines(out);
  // The groups are room, tasks cleared, tasks in all, minutes and seconds. "room 3: cleared 12/12
  // tasks, 1:05 left" gives 1 * 60 + 5 = 65 seconds. The whole line has to match, and other output
  // is passed over.
  const std::regex line(R"(room (\d): cleared (\d+)/(\d+) tasks, (\d):(\d\d) left)");
  int room = 0;
  for (std::string text; std::getline(lines, text);) {
    std::smatch m;
    if (!std::regex_match(text, m, line)) continue;
    // Counts matching lines, so a skipped, repeated or misplaced room shows up: if room 3 followed
    // room 1, the count would be 2 and the comparison would fail.
    ++room;
    EXPECT_EQ(std::stoi(m[1]), room);
    // Loads the room's own item list, so the number of tasks is checked against the game's data
    // and not only against the bot's report.
    ItemsData::Init(room);
    EXPECT_EQ(std::stoi(m[2]), static_cast<int>(ItemsData::ActiveRoom->size())) << text;
    EXPECT_EQ(m[2], m[3]) << text;
    EXPECT_GT(std::stoi(m[4]) * 60 + std::stoi(m[5]), 0) << text;
  }
  EXPECT_EQ(room, 8) << out;

  // The run is over, so its settings are opened again from the folder to check what was really
  // stored.
  ASSERT_TRUE(engine::Settings::Open(folder / "settings.db"));
  EXPECT_EQ(engine::Settings::GetInt("LastLevel"), 8);
  // Only the taps mode may leave this setting on, which makes the stored value depend on the mode
  // passed in.
  EXPECT_EQ(engine::Settings::GetInt("TapToPlace"), mode == "--autoplay-taps" ? 1 : 0);
  for (int r = 1; r <= 8; ++r) {
    const RoomRecord record = RoomRecords::Read(r);
    EXPECT_GE(record.stars, 1) << "room " << r;
    EXPECT_GT(record.bestSeconds, 0) << "room " << r;
    // A best time is at least one second and cannot be longer than the time the room allows.
    EXPECT_LE(record.bestSeconds, GameData::RoomSeconds(r)) << "room " << r;
  }
  // Closed before the folder holding the file is deleted.
  engine::Settings::Close();
  std::filesystem::remove_all(folder);
}

TEST(Autoplay, HeadlessClearsEveryRoomInTurn) { ClearsEveryRoomInTurn("--autoplay"); }

// The single-pointer way: the bot switches tap to place on and lifts and
// puts down every thing by taps (the tutorial's lessons still teach drags).
TEST(Autoplay, WithTapsOnlyItClearsEveryRoomInTurn) { ClearsEveryRoomInTurn("--autoplay-taps"); }

}  // namespace
