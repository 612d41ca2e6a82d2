// The bot on the player's way in: from the intro through a home screen
// that opens the daily reward and the rate prompt by itself, to room 1;
// and the same way with its strokes handed to a host that performs them.
#include <deque>
#include <vector>

#include "platform/core/DateTime.h"
#include "scene/FrontEndFixture.h"
#include "scenes/bot/BotPointer.h"

namespace scene_test {
namespace {

class AutoplayMenus : public FrontEndFixture {
 protected:
  void TearDown() override {
    BotPointer::SetOutlet(nullptr);
    engine::DateTime::SetNowSource(nullptr);
    FrontEndFixture::TearDown();
  }
};

// A host that performs handed-out strokes when told to, one event a frame,
// into the input queue as its backend would.
class HeldStrokes final : public BotStrokeOutlet {
 public:
  int Perform(const std::vector<engine::InputEvent>& stroke) override {
    pending.push_back(stroke);
    handedOut.push_back(stroke);
    return ++lastTicket_;
  }
  [[nodiscard]] bool Arrived(int ticket) const override { return ticket <= arrived_; }

  // One frame's worth of the host's work: the next event of the oldest stroke.
  void Pump() {
    if (pending.empty()) return;
    std::vector<engine::InputEvent>& stroke = pending.front();
    engine::Input::QueueEvent(stroke[sent_++]);
    if (sent_ < stroke.size()) return;
    pending.pop_front();
    sent_ = 0;
    ++arrived_;
  }

  std::deque<std::vector<engine::InputEvent>> pending;
  std::vector<std::vector<engine::InputEvent>> handedOut;

 private:
  int lastTicket_ = 0;
  int arrived_ = 0;
  size_t sent_ = 0;
};

TEST_F(AutoplayMenus, TheBotAnswersTheHomeScreensOwnPopUpsAndReachesRoomOne) {
  const engine::DateTime today{2026, 5, 11, 9, 30, 0};
  engine::DateTime::SetCulture("en-US");
  engine::DateTime::SetNowSource([today] { return today; });
  engine::Settings::SetString("VremeQuit", today.AddDays(-1).ToCultureString());
  engine::Settings::SetInt("appStartedNumber", 5);
  Start("Intro", engine::ads::TestAdMode::Fill, true);
  ASSERT_TRUE(WaitFor([] { return Scene() == "Home" && Open("DailyReward"); }, 5));
  EXPECT_FALSE(Open("PopUpRate")) << "one at a time";
  ASSERT_TRUE(WaitFor([] { return Open("PopUpRate"); }, 5));
  ASSERT_TRUE(WaitFor([] { return Scene() == "Room"; }, 10));
  EXPECT_EQ(RoomScene::selectedRoom, 1);
  EXPECT_EQ(engine::Settings::GetInt("alreadyRated", 0), 1);  // answered: No thanks
  EXPECT_EQ(engine::Settings::GetString("VremeQuit"), today.ToCultureString());  // collected
}

TEST_F(AutoplayMenus, WithAnOutletTheBotHandsOutOneStrokeAtATimeAndMovesOnlyOnItsEvents) {
  HeldStrokes host;
  BotPointer::SetOutlet(&host);
  Start("Intro", engine::ads::TestAdMode::Fill, true);
  ASSERT_TRUE(WaitFor([&] { return Scene() == "Home" && !host.pending.empty(); }, 10));
  // Unperformed, its press of Play does nothing, and it waits for it.
  Wait(3);
  EXPECT_EQ(Scene(), "Home");
  EXPECT_EQ(host.pending.size(), 1u);
  ASSERT_TRUE(WaitFor([&] {
    host.Pump();
    return Scene() == "Room";
  }, 15));
  EXPECT_EQ(RoomScene::selectedRoom, 1);
  ASSERT_GE(host.handedOut.size(), 2u);  // Play, then room 1
  for (const auto& stroke : host.handedOut) {
    ASSERT_EQ(stroke.size(), 2u);  // the menus take taps
    EXPECT_EQ(stroke[0].type, engine::InputEvent::Type::PointerDown);
    EXPECT_EQ(stroke[1].type, engine::InputEvent::Type::PointerUp);
    EXPECT_EQ(stroke[0].position, stroke[1].position);
  }
}

}  // namespace
}  // namespace scene_test
