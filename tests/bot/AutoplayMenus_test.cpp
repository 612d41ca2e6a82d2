// The bot on the player's way in: from the intro through a home screen
// that opens the daily reward and the rate prompt by itself, to room 1.
#include "platform/core/DateTime.h"
#include "scene/FrontEndFixture.h"

namespace scene_test {
namespace {

class AutoplayMenus : public FrontEndFixture {
 protected:
  void TearDown() override {
    engine::DateTime::SetNowSource(nullptr);
    FrontEndFixture::TearDown();
  }
};

TEST_F(AutoplayMenus, TheBotAnswersTheHomeScreensOwnPopUpsAndReachesRoomOne) {
  const engine::DateTime today{2026, 5, 11, 9, 30, 0};
  engine::DateTime::SetCulture("en-US");
  engine::DateTime::SetNowSource([today] { return today; });
  engine::Settings::SetString("VremeQuit", today.AddDays(-1).ToCultureString());
  engine::Settings::SetInt("appStartedNumber", 5);
  Start("Intro", engine::ads::TestAdMode::Fill, true);
  ASSERT_TRUE(WaitFor([] { return Scene() == "Home" && Open("PopUpRate") && Open("DailyReward"); }, 5));
  ASSERT_TRUE(WaitFor([] { return Scene() == "Room"; }, 10));
  EXPECT_EQ(RoomScene::selectedRoom, 1);
  EXPECT_EQ(engine::Settings::GetInt("alreadyRated", 0), 1);  // answered: No thanks
  EXPECT_EQ(engine::Settings::GetString("VremeQuit"), today.ToCultureString());  // collected
}

}  // namespace
}  // namespace scene_test
