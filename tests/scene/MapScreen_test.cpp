// The room map through the real input: which rooms open, a room press and
// what it blocks, the leave question with its back-key stack, and the way
// back from a room.
#include <string>

#include "frontend/LockedRoomCard.h"
#include "frontend/ui/RefusalCue.h"
#include "platform/ui/Text.h"
#include "scene/FrontEndFixture.h"

namespace scene_test {
namespace {

// Ends in a slash, so a button's name is appended as it is: kQuestion + "btnNo".
const std::string kQuestion = "Canvas/PopUps/PopUpAreYouSure/AnimationHolder/Body/";

class MapScreen : public FrontEndFixture {
 protected:
  static std::string Room(int n) { return "Canvas/ButtonPlayRoom" + std::to_string(n); }
  // Waits for the pop-up and for the blocker to be gone, because a tap made while the screen is
  // still blocked does nothing. The result has to be asserted by the caller.
  bool QuestionUp() {
    return WaitFor([] { return Open("PopUpAreYouSure") && !Blocked(); }, 1);
  }
  bool QuestionGone() {
    return WaitFor([] { return !Open("PopUpAreYouSure") && !Blocked(); }, 1);
  }
};

TEST_F(MapScreen, RoomsUpToTheLastOneReachedArePlayableAndTheOthersShowTheirPadlock) {
  // The lowest, a middle and the highest value: with 3, rooms 1 to 3 are pressable and 4 to 8
  // carry a "Locked" child; with 8 none does.
  for (const int last : {1, 3, 8}) {
    SCOPED_TRACE(last);
    GameData::LastLevel = last;
    Start("Map");
    for (int room = 1; room <= 8; ++room) {
      SCOPED_TRACE(room);
      EXPECT_EQ(Pressable(Room(room)), room <= last);
      EXPECT_EQ(Find(Room(room) + "/Locked") != nullptr, room > last);
    }
    // Each value gets a fresh fixture. The closing SetUp leaves one standing for the TearDown that
    // the test framework runs itself.
    TearDown();
    SetUp();
  }
}

TEST_F(MapScreen, ALockedRoomStaysShutAndSaysWhichRoomOpensIt) {
  GameData::LastLevel = 3;
  Start("Map");
  Tap(Room(5));
  const auto* cue = Find(Room(5) + "/Locked/Padlock")->GetComponent<RefusalCue>();
  ASSERT_NE(cue, nullptr);
  EXPECT_TRUE(cue->Playing()) << "the padlock wiggles";
  ASSERT_NE(Find(Room(5) + "/Locked/LockedLine"), nullptr);
  // The line names the room just before the pressed one, 5 - 1 = 4, and not room 3, the last one
  // reached.
  EXPECT_EQ(Find(Room(5) + "/Locked/LockedLine")->GetComponent<engine::Text>()->text, "Clear Room 4 to open it");
  Tap(Room(5));  // the first press must not have made it pressable
  Wait(1);
  EXPECT_EQ(Scene(), "Map");
  EXPECT_FALSE(Blocked());
  EXPECT_FALSE(Pressable(Room(5)));
  Wait(LockedRoomCard::kLineSeconds);
  EXPECT_EQ(Find(Room(5) + "/Locked/LockedLine"), nullptr) << "the line goes again";
  Tap(Room(2));
  EXPECT_EQ(Find(Room(2))->GetComponent<RefusalCue>(), nullptr) << "an open room just opens";
  EXPECT_TRUE(WaitFor([] { return Scene() == "Room"; }, 1));
}

TEST_F(MapScreen, ARoomPressLoadsThatRoomAndNothingElseReactsMeanwhile) {
  GameData::LastLevel = 5;
  Start("Map");
  Tap(Room(5));
  EXPECT_EQ(GameData::CurrentLevel, 5);
  EXPECT_TRUE(Blocked());
  // Both presses fall while the screen is blocked: the first must not replace room 5, the second
  // must not raise the question.
  Tap(Room(2));
  Tap("Canvas/btnBack");
  EXPECT_FALSE(Open("PopUpAreYouSure"));
  ASSERT_TRUE(WaitFor([] { return Scene() == "Room"; }, 0.35f));
  EXPECT_EQ(RoomScene::selectedRoom, 5);
  Wait(kFrame);
  EXPECT_NE(Find("ImageBG/Room5"), nullptr);
}

TEST_F(MapScreen, BackKeyTakesTheBaseEntryAndTheQuestionsOwnEntryGoesWithIt) {
  Start("Map");
  ASSERT_EQ(StackTop(), "btnBackClick");
  Back();
  ASSERT_TRUE(QuestionUp());
  // The key used up the base entry (1 to 0) and the question pushed its own (0 to 1). The
  // on-screen button leaves the base entry, which makes 2.
  EXPECT_EQ(StackSize(), 1u);
  EXPECT_EQ(StackTop(), "ClosePopUpMenuEsc*PopUpAreYouSure");
  Back();  // within 2 s of the last press: ignored
  Wait(0.5f);
  EXPECT_TRUE(Open("PopUpAreYouSure"));
  // With the 0.5 s above, 2.1 s have passed since the ignored press, so the next one counts.
  Wait(1.6f);
  Back();
  ASSERT_TRUE(QuestionGone());
  EXPECT_EQ(StackSize(), 0u);
  // Past the 2 s limit again, so that only the empty stack can be why the key does nothing.
  Wait(2.1f);
  Back();  // nothing left to do on this visit
  Wait(1);
  EXPECT_FALSE(Open("PopUpAreYouSure"));
  EXPECT_EQ(Scene(), "Map");
}

TEST_F(MapScreen, TheOnScreenBackLeavesTheBaseEntrySoNoThenTheKeyAsksAgain) {
  Start("Map");
  Tap("Canvas/btnBack");
  ASSERT_TRUE(QuestionUp());
  EXPECT_EQ(StackSize(), 2u);
  Tap(kQuestion + "btnNo");
  ASSERT_TRUE(QuestionGone());
  EXPECT_EQ(StackSize(), 1u);
  EXPECT_EQ(StackTop(), "btnBackClick");
  Back();
  EXPECT_TRUE(QuestionUp());
}

TEST_F(MapScreen, YesForgetsTheRoomsReachedAndGoesHome) {
  GameData::LastLevel = 6;
  Start("Map");
  Tap("Canvas/btnBack");
  ASSERT_TRUE(QuestionUp());
  Tap(kQuestion + "btnYes");
  EXPECT_EQ(GameData::LastLevel, 1);
  Wait(0.45f);  // the question has gone; the way home is still blocked
  Tap(Room(1));
  Wait(0.2f);
  EXPECT_EQ(Scene(), "Map");
  ASSERT_TRUE(WaitForScene("Home", 0.3f));
  // The map is built once more from the reset value: room 2 is shut although room 6 had been
  // reached.
  Tap("Canvas/btnPlay");
  ASSERT_TRUE(WaitForScene("Map"));
  EXPECT_FALSE(Pressable(Room(2)));
}

TEST_F(MapScreen, TheRoomsHomeButtonComesBackToTheMap) {
  Start("Map", engine::ads::TestAdMode::NoFill);
  Tap(Room(1));
  // The scene's name alone is not enough: the room must also have left its pause, or the back key
  // would not meet a running room.
  ASSERT_TRUE(WaitFor([] { return Scene() == "Room" && !RoomScene::bPause; }, 4));
  Back();  // the room's back key pauses
  ASSERT_TRUE(WaitFor([] { return Open("PopUpPause") && !Blocked(); }, 2));
  Tap("Canvas/PopUps/PopUpPause/AnimationHolder/Body/btnHome");
  EXPECT_TRUE(WaitForScene("Map", 3));
}

}  // namespace
}  // namespace scene_test
