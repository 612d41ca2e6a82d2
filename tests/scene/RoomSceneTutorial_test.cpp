// The tutorial on a first run, through the real scene and input: every room
// either teaches all four lessons to the end or skips the tutorial for that
// visit without storing it; grabbing what the hand demonstrates starts the
// lesson at once; a grab of the duster while it flies home cannot lock
// lesson 1.
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "scene/RoomSceneFixture.h"

// Failures name the phase by its number, as the phase list does.
inline void PrintTo(LessonPhase phase, std::ostream* out) { *out << static_cast<int>(phase); }

namespace scene_test {
namespace {

class RoomSceneTutorial : public RoomSceneFixture {
 protected:
  void StartFirstRun(int room) { Start({.room = room, .tutorialDone = false, .ads = engine::ads::TestAdMode::NoFill}); }
  static LessonPhase Phase() { return Tutorial::TutorialPhase; }
  static const engine::Button* HintButton() { return Find("Canvas/btnHints")->GetComponent<engine::Button>(); }
  static GameObject* LessonItem(const GameObject* anchor) { return anchor->transform()->GetChild(0)->gameObject(); }

  // Plays the lessons with the bot's choices and this test's finger until
  // the tutorial is over; false when it stalls first.
  bool PlayLessons(float seconds = 90) {
    BotPlanner planner;
    for (int frames = static_cast<int>(seconds / kFrame); frames > 0;) {
      if (Phase() == LessonPhase::over) return true;
      const BotAction action = planner.TutorialMove();
      if (action.kind == BotAction::Kind::None || RoomScene::bPause || Blocked()) {
        Wait(0.25f);
        frames -= 15;
        continue;
      }
      if (action.kind == BotAction::Kind::Tap) input_->tap(action.from);
      else DragFrom(action.from, action.carried.get(), action.to);
      WaitFor([] { return CleaningTool::activeToolNo == 0; });
      Wait(0.1f);
      frames -= 30;
    }
    return false;
  }
};

struct RoomCase {
  int room;
  bool teaches;  // the room has a place for every lesson
};

class RoomSceneTutorialRooms : public RoomSceneTutorial, public ::testing::WithParamInterface<RoomCase> {};

TEST_P(RoomSceneTutorialRooms, AFirstRunTeachesToTheEndOrSkipsWithoutStoring) {
  const RoomCase c = GetParam();
  StartFirstRun(c.room);
  if (!c.teaches) {
    EXPECT_FALSE(Tutorial::bTutorial);
    EXPECT_FALSE(engine::Settings::HasKey("TUTORIAL")) << "another room must still teach";
    EXPECT_EQ(GameData::TutorialShown, 0);
    EXPECT_TRUE(GameObject::FindAllByName("TutorialOverlay").empty());
    EXPECT_TRUE(HintButton()->interactable);
    const int time = GameData::TimeLeft;
    Wait(1.1f);
    EXPECT_EQ(GameData::TimeLeft, time - 1) << "the clock runs without a tutorial";
    return;
  }
  ASSERT_TRUE(Tutorial::bTutorial);
  const Tutorial* tutorial = Tutorial::Instance;
  ASSERT_NE(tutorial, nullptr);
  // Lesson 3's item starts alone on its anchor and has one place only: a
  // drop at a second place would finish it without finishing the lesson.
  ASSERT_EQ(tutorial->F3Start->transform()->childCount(), 1);
  const Item* dragged = LessonItem(tutorial->F3Start)->GetComponent<Item>();
  ASSERT_NE(dragged, nullptr);
  EXPECT_TRUE(dragged->alternativeEndPositions.empty()) << dragged->gameObject()->name;
  EXPECT_EQ(dragged->EndPosition, tutorial->F3End->transform());
  ASSERT_EQ(tutorial->F2Start->transform()->childCount(), 1);
  EXPECT_EQ(LessonItem(tutorial->F2Start)->GetComponent<Item>()->itemActionType, ItemActionType::changeSprite);

  ASSERT_TRUE(PlayLessons()) << "stalled in phase " << static_cast<int>(Phase());
  EXPECT_FALSE(Tutorial::bTutorial);
  EXPECT_EQ(engine::Settings::GetInt("TUTORIAL", 0), 1);
  EXPECT_EQ(GameData::CompletedTasks, 3);
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomSceneTutorialRooms,
                         ::testing::Values(RoomCase{1, true}, RoomCase{2, false}, RoomCase{3, false},
                                           RoomCase{4, true}, RoomCase{5, true}, RoomCase{6, false},
                                           RoomCase{7, true}, RoomCase{8, true}),
                         [](const auto& info) { return "Room" + std::to_string(info.param.room); });

TEST_F(RoomSceneTutorial, RoomOneTeachesAfterARoomThatCouldNot) {
  StartFirstRun(2);
  Tap("Canvas/btnPause");
  ASSERT_TRUE(WaitFor([] { return PopUp("PopUpPause") && !Blocked(); }, 4));
  Tap("Canvas/PopUps/PopUpPause/AnimationHolder/Body/btnHome");
  ASSERT_TRUE(WaitFor([] { return engine::SceneManager::ActiveSceneName() == "Map"; }, 4));
  ASSERT_TRUE(WaitFor([] { return !Blocked(); }, 4));
  Tap("Canvas/ButtonPlayRoom1");
  ASSERT_TRUE(WaitFor([] { return RoomScene::selectedRoom == 1 && !RoomScene::bPause; }, 6));
  EXPECT_TRUE(Tutorial::bTutorial);
  EXPECT_TRUE(WaitFor([] { return Phase() == LessonPhase::toolWait; }, 6)) << "lesson 1 runs in room 1";
}

TEST_F(RoomSceneTutorial, GrabbingWhatTheHandShowsStartsTheLessonAtOnce) {
  StartFirstRun(1);
  const Tutorial* tutorial = Tutorial::Instance;
  CleaningTool* duster = tutorial->ct1;  // the show runs from the room's start
  ASSERT_NE(duster, nullptr);
  ASSERT_TRUE(WaitFor([&] { return duster->transform()->parent() == tutorial->animPointer->transform(); }, 3));
  ASSERT_EQ(Phase(), LessonPhase::toolDemo);  // the hand carries the duster towards the cobweb
  DragTo(duster->gameObject(), At(tutorial->F1End));
  EXPECT_EQ(Phase(), LessonPhase::toolDone) << "the duster taken off the hand cleans at once";

  ASSERT_TRUE(WaitFor([] { return Phase() == LessonPhase::tapWait; }, 6));
  Tap(LessonItem(tutorial->F2Start));
  ASSERT_TRUE(WaitFor([] { return Phase() == LessonPhase::dragDemo; }, 3));
  GameObject* candle = LessonItem(tutorial->F3Start);
  ASSERT_TRUE(WaitFor([&] { return engine::Distance2D(candle->transform()->localPosition(), Vector3::Zero()) > 0.5f; },
                      6))
      << "the hand carries the item";
  DragTo(candle, At(tutorial->F3End));
  EXPECT_EQ(Phase(), LessonPhase::dragDone) << "the item taken from the hand counts at once";
  EXPECT_TRUE(WaitFor([] { return Phase() == LessonPhase::hintWait; }, 6));
}

TEST_F(RoomSceneTutorial, GrabbingTheDusterWhileItFliesHomeCannotLockLessonOne) {
  StartFirstRun(1);
  CleaningTool* duster = Tutorial::Instance->ct1;
  ASSERT_NE(duster, nullptr);
  ASSERT_TRUE(WaitFor([&] { return Phase() == LessonPhase::toolWait && duster->bMovingBack; }, 6));
  // Pressed and moved past the drag threshold in flight, let go once it
  // has landed, over the cobweb.
  const engine::Vector2 down = sr_test::InputDriver::ToScreen(At(duster->gameObject()));
  const engine::Vector2 web = sr_test::InputDriver::ToScreen(At(Tutorial::Instance->F1End));
  input_->press(down);
  input_->move(down + engine::Vector2{0, 20});
  ASSERT_TRUE(duster->bMovingBack);
  for (int i = 1; i <= 30; ++i) input_->move(down + (web - down) * (static_cast<float>(i) / 30.0f));
  ASSERT_FALSE(duster->bMovingBack);
  input_->release(web);
  EXPECT_FALSE(duster->bDrag);
  EXPECT_EQ(duster->transform()->parent(), Find("Tool01Mask")->transform()) << "home in its slot";
  EXPECT_EQ(CleaningTool::activeToolNo, 0);
  EXPECT_EQ(Phase(), LessonPhase::toolWait);
  ASSERT_TRUE(WaitFor([] { return Phase() == LessonPhase::toolDemo; }, 6)) << "the show repeats: the lesson lives";
  ASSERT_TRUE(WaitFor([&] { return Phase() == LessonPhase::toolWait && !duster->bMovingBack; }, 6));
  DragTo(duster->gameObject(), At(Tutorial::Instance->F1End));
  EXPECT_EQ(Phase(), LessonPhase::toolDone);
}

}  // namespace
}  // namespace scene_test
