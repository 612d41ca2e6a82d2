// Progress state: the values a run starts with, the level reset, unlocking
// rooms against the stored highest room, and the tutorial flag in the store.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>

#include "platform/core/Log.h"
#include "platform/storage/Settings.h"
#include "state/GameData.h"
#include "state/TutorialState.h"
#include "support/LogCapture.h"

namespace {

// Every GameData and TutorialState field. Taken once during static
// initialisation, before any test runs, so it holds the program-start values.
struct ProgressFields {
  // Capture fills these fields by position, so their order must match its list. Swapping two
  // neighbours of the same type would still compile and would exchange their values without a
  // word.
  int CurrentLevel, LastLevel, TimeLeft;
  bool bOutOfTime;
  int VideoBonusTime, CompletedTasks, TotalTasks, HintsLeft, VideoHints;
  bool bWatchVideoReady, bWatchVideoStart;
  float AnimationInactiveTime;
  bool TestTutorial;
  int TutorialShown;
  bool bTutorial;
  LessonPhase TutorialPhase;

  static ProgressFields Capture() {
    return {GameData::CurrentLevel,     GameData::LastLevel,        GameData::TimeLeft,
            GameData::bOutOfTime,       GameData::VideoBonusTime,   GameData::CompletedTasks,
            GameData::TotalTasks,       GameData::HintsLeft,        GameData::VideoHints,
            GameData::bWatchVideoReady, GameData::bWatchVideoStart, GameData::AnimationInactiveTime,
            GameData::TestTutorial,     GameData::TutorialShown,    TutorialState::bTutorial,
            TutorialState::TutorialPhase};
  }
  // Writes only the static fields and leaves the settings store alone, which lets a test imitate a
  // restart that keeps its stored progress. A field added to the struct has to be added here and
  // in Capture, or its value leaks from one test to the next.
  void Restore() const {
    GameData::CurrentLevel = CurrentLevel;
    GameData::LastLevel = LastLevel;
    GameData::TimeLeft = TimeLeft;
    GameData::bOutOfTime = bOutOfTime;
    GameData::VideoBonusTime = VideoBonusTime;
    GameData::CompletedTasks = CompletedTasks;
    GameData::TotalTasks = TotalTasks;
    GameData::HintsLeft = HintsLeft;
    GameData::VideoHints = VideoHints;
    GameData::bWatchVideoReady = bWatchVideoReady;
    GameData::bWatchVideoStart = bWatchVideoStart;
    GameData::AnimationInactiveTime = AnimationInactiveTime;
    GameData::TestTutorial = TestTutorial;
    GameData::TutorialShown = TutorialShown;
    TutorialState::bTutorial = bTutorial;
    TutorialState::TutorialPhase = TutorialPhase;
  }
};
// This relies on the captured fields being constant-initialised. The order of run-time
// initialisers across source files is not fixed, so a field set by one elsewhere could be captured
// here before it has its value.
const ProgressFields kAtProgramStart = ProgressFields::Capture();

// A fresh install every test: empty store, program-start fields.
class GameDataTest : public ::testing::Test {
 protected:
  sr_test::LogCapture logCapture;
  void SetUp() override {
    engine::Settings::OpenInMemory();
    kAtProgramStart.Restore();
    // Comes last so that lines logged while the store opens do not count against a test that
    // expects an empty log.
    engine::Debug::ClearLines();
  }
  void TearDown() override {
    // The reset is repeated after the test because both the store and the fields outlive the
    // fixture and would reach the next suite in the same program.
    engine::Settings::OpenInMemory();
    kAtProgramStart.Restore();
  }
};

TEST_F(GameDataTest, RunStartsWithRoomOneOpenAndAFullFirstLevel) {
  // Reads the snapshot instead of the live fields, so the result does not depend on what SetUp or
  // another test wrote.
  const ProgressFields& f = kAtProgramStart;
  EXPECT_EQ(f.CurrentLevel, 1);
  EXPECT_EQ(f.LastLevel, 1);
  EXPECT_EQ(f.TimeLeft, 285);
  EXPECT_EQ(f.VideoBonusTime, 60);
  EXPECT_EQ(f.CompletedTasks, 0);
  EXPECT_EQ(f.TotalTasks, 24);
  EXPECT_EQ(f.HintsLeft, 3);
  EXPECT_EQ(f.VideoHints, 2);
  EXPECT_FLOAT_EQ(f.AnimationInactiveTime, 3.0f);
  EXPECT_EQ(f.TutorialShown, 0);
  EXPECT_FALSE(f.bOutOfTime || f.bWatchVideoReady || f.bWatchVideoStart || f.TestTutorial);
}

TEST_F(GameDataTest, InitOnAFreshInstallTurnsTheTutorialOn) {
  // This field and the phase start away from the expected results, so the checks pass only if Init
  // really resets them.
  GameData::bOutOfTime = true;
  TutorialState::TutorialPhase = LessonPhase::tapWait;
  GameData::Init();
  EXPECT_EQ(GameData::TutorialShown, 0);
  EXPECT_TRUE(TutorialState::bTutorial);
  EXPECT_EQ(TutorialState::TutorialPhase, LessonPhase::none);
  EXPECT_FALSE(GameData::bOutOfTime);
}

TEST_F(GameDataTest, InitWithTheTutorialStoredAsDoneKeepsItOff) {
  // The field in memory is 0 after SetUp, so the 1 expected below can only come from the store.
  engine::Settings::SetInt("TUTORIAL", 1);
  TutorialState::bTutorial = true;
  TutorialState::TutorialPhase = LessonPhase::toolDone;
  GameData::Init();
  EXPECT_EQ(GameData::TutorialShown, 1);
  EXPECT_FALSE(TutorialState::bTutorial);
  EXPECT_EQ(TutorialState::TutorialPhase, LessonPhase::none);
}

TEST_F(GameDataTest, InitReadsAnOddStoredTutorialValueSafelyAndSaysSo) {
  struct Case { int stored; int shown; bool tutorial; };
  // An odd value goes to the nearer end of 0 to 1: 7 reads as 1, so the tutorial stays off, and -3
  // reads as 0, so it turns on.
  for (const Case c : {Case{7, 1, false}, Case{-3, 0, true}}) {
    engine::Settings::SetInt("TUTORIAL", c.stored);
    // Cleared for each case, or the warning from the first would satisfy the check for the second.
    engine::Debug::ClearLines();
    GameData::Init();
    EXPECT_EQ(GameData::TutorialShown, c.shown) << "stored " << c.stored;
    EXPECT_EQ(TutorialState::bTutorial, c.tutorial) << "stored " << c.stored;
    EXPECT_TRUE(engine::Debug::Contains("TUTORIAL", engine::LogLevel::Warning)) << "stored " << c.stored;
  }
}

TEST_F(GameDataTest, TutorialOverIsRememberedByTheStore) {
  GameData::TuturialOver();
  EXPECT_EQ(GameData::TutorialShown, 1);
  EXPECT_EQ(engine::Settings::GetInt("TUTORIAL"), 1);
  kAtProgramStart.Restore();  // a later run: memory starts over, the store stays
  GameData::Init();
  EXPECT_EQ(GameData::TutorialShown, 1);
  EXPECT_FALSE(TutorialState::bTutorial);
}

TEST_F(GameDataTest, SetNewLevelGivesEachRoomItsTimeAndFreshCounters) {
  // Each room gets 15 seconds less than the one before: 285 - 15 * (room - 1), which gives 180 for
  // room 8.
  const int seconds[] = {285, 270, 255, 240, 225, 210, 195, 180};
  for (int room = 1; room <= 8; ++room) {
    GameData::CurrentLevel = room;
    // The fields are spoiled in every round, since values left over from the previous room would
    // otherwise already look freshly reset.
    GameData::bOutOfTime = true;
    GameData::HintsLeft = 0;
    GameData::VideoHints = 0;
    GameData::CompletedTasks = 17;
    GameData::TotalTasks = 30;
    GameData::SetNewLevel();
    EXPECT_EQ(GameData::TimeLeft, seconds[room - 1]) << "room " << room;
    EXPECT_EQ(GameData::HintsLeft, 3) << "room " << room;
    EXPECT_EQ(GameData::VideoHints, 2) << "room " << room;
    EXPECT_EQ(GameData::CompletedTasks, 0) << "room " << room;
    EXPECT_FALSE(GameData::bOutOfTime) << "room " << room;
    EXPECT_EQ(GameData::TotalTasks, 30) << "the room set-up recounts the tasks, room " << room;
  }
  // Rooms 1 to 8 must pass without a single log line. The warning belongs to numbers outside that
  // range, tested next.
  EXPECT_TRUE(engine::Debug::Lines().empty());
}

TEST_F(GameDataTest, SetNewLevelForNoRoomWarnsAndTimesTheNearestRoom) {
  struct Case { int level; int seconds; };
  // Numbers below 1 get the time of room 1 and numbers above 8 that of room 8, so the table of
  // times is never read outside its ends.
  for (const Case c : {Case{0, 285}, Case{-4, 285}, Case{9, 180}}) {
    engine::Debug::ClearLines();
    GameData::CurrentLevel = c.level;
    GameData::SetNewLevel();
    EXPECT_EQ(GameData::TimeLeft, c.seconds) << "CurrentLevel " << c.level;
    EXPECT_TRUE(engine::Debug::Contains("CurrentLevel", engine::LogLevel::Warning)) << "CurrentLevel " << c.level;
  }
}

TEST_F(GameDataTest, UnlockLevelOpensOnlyTheNextNewRoomAndNeverLowersTheStore) {
  struct Case {
    const char* what;
    int current, last;
    // Empty means that the key is absent from the store, which is not the same as a stored 0.
    std::optional<int> stored;
    int lastAfter;
    int storedAfter;
  };
  // LastLevel rises by one only when the room just won is the highest open one and is below 8, and
  // the store keeps the larger number. With current and last at 2 and 5 stored, memory goes to 3
  // and the store stays at 5; with all three at 5, both go to 6. Replaying room 1 with room 3 open
  // changes neither.
  const Case cases[] = {
      {"first win of room 1", 1, 1, std::nullopt, 2, 2},
      {"replaying room 1 with room 3 open", 1, 3, 3, 3, 3},
      {"a restarted run behind the store", 2, 2, 5, 3, 5},
      {"a restarted run overtaking the store", 5, 5, 5, 6, 6},
      {"room 7 opens the last room", 7, 7, 7, 8, 8},
      {"room 8 opens nothing", 8, 8, 8, 8, 8},
  };
  for (const Case& c : cases) {
    // Each row needs an empty store, because the stored number never goes down and a high one from
    // an earlier row would hide a missing write.
    engine::Settings::OpenInMemory();
    if (c.stored) engine::Settings::SetInt("LastLevel", *c.stored);
    GameData::CurrentLevel = c.current;
    GameData::LastLevel = c.last;
    GameData::UnlockLevel();
    EXPECT_EQ(GameData::LastLevel, c.lastAfter) << c.what;
    // The default of -1 makes a key that was never written fail the check.
    EXPECT_EQ(engine::Settings::GetInt("LastLevel", -1), c.storedAfter) << c.what;
    EXPECT_EQ(GameData::CurrentLevel, c.current) << c.what;
  }
}

// What is written must be on disk at once, not wait for a clean close: copy
// the store's files while it is still open, as a crash would leave them,
// and read the copy.
TEST_F(GameDataTest, ProgressIsOnDiskAsSoonAsItIsWritten) {
  struct Case { const char* key; void (*write)(); int value; };
  for (const Case c : {Case{"LastLevel", &GameData::UnlockLevel, 2}, Case{"TUTORIAL", &GameData::TuturialOver, 1}}) {
    // UnlockLevel gives the expected 2 only when CurrentLevel and LastLevel both start at 1.
    kAtProgramStart.Restore();
    std::string pattern = (std::filesystem::temp_directory_path() / "sr-state-XXXXXX").string();
    // mkdtemp replaces the X characters in the string itself, so the folder path is built only
    // after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    const std::filesystem::path live = folder / "settings.db", crashed = folder / "crashed.db";
    ASSERT_TRUE(engine::Settings::Open(live));

    c.write();
    // SQLite can hold committed changes in the "-wal" file beside the database until they are
    // merged. The copied log must be named after the copied database, or it is not found when the
    // copy is opened.
    for (const char* suffix : {"", "-wal"}) {
      std::filesystem::path from = live, to = crashed;
      // += appends to the file name, giving settings.db-wal; the / operator would start a new path
      // component.
      from += suffix;
      to += suffix;
      if (std::filesystem::exists(from)) std::filesystem::copy_file(from, to);
    }

    ASSERT_TRUE(engine::Settings::Open(crashed));
    EXPECT_EQ(engine::Settings::GetInt(c.key), c.value) << c.key;
    // Moves the store off the file before its folder is deleted.
    engine::Settings::OpenInMemory();
    std::filesystem::remove_all(folder);
  }
}

}  // namespace
