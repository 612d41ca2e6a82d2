// The play switches of the home screen's settings pop-up through the real
// input, and what the map makes of them and of the rooms' records: the
// stars and best times, and "Keep unlocked rooms" across a restart.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "room/RunState.h"
#include "scene/FrontEndFixture.h"

namespace scene_test {
namespace {

const std::string kSettings = "Canvas/PopUps/PopUpSettings/AnimationHolder/Body/";

class PlaySettings : public FrontEndFixture {
 protected:
  static std::string Room(int n) { return "Canvas/ButtonPlayRoom" + std::to_string(n); }
  static std::string TextOf(const std::string& path) { return Find(path)->GetComponent<engine::Text>()->text; }
  // A failed ASSERT in a helper returns from the helper only; the test itself goes on with its
  // next line.
  void OpenSettings() {
    Tap("Canvas/btnSettings");
    ASSERT_TRUE(WaitFor([] { return Open("PopUpSettings") && !Blocked(); }));
  }
  void CloseSettings() {
    Tap(kSettings + "btnClose");
    ASSERT_TRUE(WaitFor([] { return !Open("PopUpSettings") && !Blocked(); }));
  }
  void Play() {
    Tap("Canvas/btnPlay");
    ASSERT_TRUE(WaitForScene("Map"));
  }
};

TEST_F(PlaySettings, EachSwitchSaysItsStateFlipsOnAPressAndIsStoredAtOnce) {
  Start("Home");
  OpenSettings();
  EXPECT_EQ(TextOf(kSettings + "btnRelaxed/Text"), "Relaxed: Off");
  EXPECT_EQ(TextOf(kSettings + "btnKeepRooms/Text"), "Keep unlocked rooms: Off");
  Tap(kSettings + "btnRelaxed");
  // The labels are read a frame after the press, once the pop-up has had an update in which to
  // show the new state.
  Wait(kFrame);
  EXPECT_EQ(TextOf(kSettings + "btnRelaxed/Text"), "Relaxed: On");
  EXPECT_EQ(engine::Settings::GetInt("RelaxedMode"), 1);
  // Only the pressed switch is written. The other keeps having no key at all, which its label
  // shows as Off.
  EXPECT_FALSE(engine::Settings::HasKey("KeepUnlockedRooms"));
  Tap(kSettings + "btnRelaxed");
  Tap(kSettings + "btnKeepRooms");
  Wait(kFrame);
  // Switching off stores a 0; it does not remove the key.
  EXPECT_EQ(engine::Settings::GetInt("RelaxedMode"), 0);
  EXPECT_EQ(TextOf(kSettings + "btnKeepRooms/Text"), "Keep unlocked rooms: On");
  EXPECT_EQ(engine::Settings::GetInt("KeepUnlockedRooms"), 1);
}

TEST_F(PlaySettings, TheMapShowsTheBestStarsAndTimeOfEveryClearedRoomOnly) {
  engine::Settings::SetInt("RoomStars2", 2);
  engine::Settings::SetInt("RoomBestTime2", 95);
  engine::Settings::SetInt("RoomStars5", 3);
  engine::Settings::SetInt("RoomBestTime5", 61);
  Start("Map");
  EXPECT_EQ(Find(Room(1) + "/Record"), nullptr);
  ASSERT_NE(Find(Room(2) + "/Record"), nullptr);
  // 95 s are 1 x 60 + 35, and 61 s give "1:01", so the seconds are padded to two digits.
  EXPECT_EQ(TextOf(Room(2) + "/Record/Time"), "1:35");
  EXPECT_EQ(TextOf(Room(5) + "/Record/Time"), "1:01");
  // An unlit star is still there, only with an alpha other than 1, so the colour tells the two
  // apart and not the object's presence.
  const auto lit = [](const std::string& star) { return Find(star)->GetComponent<engine::Image>()->color.a == 1; };
  EXPECT_TRUE(lit(Room(2) + "/Record/Star2"));
  EXPECT_FALSE(lit(Room(2) + "/Record/Star3"));
  EXPECT_TRUE(lit(Room(5) + "/Record/Star3"));
}

TEST_F(PlaySettings, KeepUnlockedRoomsOffersEveryRoomReachedAndSurvivesARestart) {
  // The process id in the name keeps test processes running side by side off each other's store;
  // the removal below clears what an earlier process with the same id may have left.
  const std::filesystem::path store =
      std::filesystem::temp_directory_path() / ("sr_keep_rooms_" + std::to_string(::getpid()) + ".db");
  std::filesystem::remove(store);
  ASSERT_TRUE(engine::Settings::Open(store));
  engine::Settings::SetInt("TUTORIAL", 1);
  engine::Settings::SetInt("LastLevel", 5);
  Start("Home");
  Play();
  EXPECT_FALSE(Pressable(Room(2)));  // off, as every run has it: room 1 only

  TearDown();
  SetUp();
  ASSERT_TRUE(engine::Settings::Open(store));
  // The restart happens within one process, so state held outside the store is reset by hand. What
  // the map offers from here on has to come from the reopened file.
  RunState::Reset();
  Start("Home");
  OpenSettings();
  Tap(kSettings + "btnKeepRooms");
  CloseSettings();
  Play();
  EXPECT_TRUE(Pressable(Room(5)));
  // The stored LastLevel is 5, so the switch opens rooms 1 to 5 and not all eight.
  EXPECT_FALSE(Pressable(Room(6)));
  Tap("Canvas/btnBack");
  ASSERT_TRUE(WaitFor([] { return Open("PopUpAreYouSure") && !Blocked(); }));
  Tap("Canvas/PopUps/PopUpAreYouSure/AnimationHolder/Body/btnYes");
  ASSERT_TRUE(WaitForScene("Home", 2));
  Play();
  EXPECT_TRUE(Pressable(Room(5)));  // Yes locks them no more

  TearDown();  // the program ends: its store is saved
  SetUp();
  ASSERT_TRUE(engine::Settings::Open(store));
  RunState::Reset();
  // The switch is not pressed again after this second restart: only its stored value can keep room
  // 5 open, and with it the rooms that Yes left alone.
  Start("Map");
  EXPECT_TRUE(Pressable(Room(5)));
  std::filesystem::remove(store);
}

}  // namespace
}  // namespace scene_test
