// The art a room asks for ahead is what it then draws: the room picture at
// the pixel size the built room shows it, on screens of several shapes; and
// choosing a room on the map or finishing the room before it asks for it.
#include <algorithm>
#include <cmath>

#include "platform/backend/sdl/ArtSizeBucket.h"
#include "platform/render/RenderSystem.h"
#include "scene/RoomSceneFixture.h"
#include "scenes/RoomArtPlan.h"
#include "state/RoomChoice.h"

namespace scene_test {
namespace {

class RoomArtPlanTest : public RoomSceneFixture {
 protected:
  void TearDown() override {
    engine::ArtPreparation::Install({});
    RoomSceneFixture::TearDown();
    engine::Screen::SetSize(1280, 720, 1.0f);
  }
  // Drawable pixels of the first drawn item showing art.
  static std::optional<engine::Vector2> DrawnPixels(const engine::World& world, const std::string& art) {
    const engine::DrawList list = engine::RenderSystem::BuildDrawList(world);
    const float perUnit = static_cast<float>(engine::Screen::height()) / list.viewHeight;
    for (const engine::DrawItem& item : list.items)
      if (item.art == art) return engine::Vector2{std::fabs(item.size.x) * perUnit, std::fabs(item.size.y) * perUnit};
    return std::nullopt;
  }
};

TEST_F(RoomArtPlanTest, TheRoomPictureIsAskedForAtTheSizeTheRoomDrawsIt) {
  const struct {
    int room, width, height;
  } cases[] = {{1, 1280, 720}, {4, 1920, 1080}, {8, 1024, 768}, {6, 2560, 1080}, {2, 800, 1280}};
  for (const auto& c : cases) {
    SCOPED_TRACE("room " + std::to_string(c.room) + " on " + std::to_string(c.width) + "x" + std::to_string(c.height));
    game_.reset();  // one world at a time
    Launch({.room = c.room});
    engine::Screen::SetSize(c.width, c.height, 1.0f);
    const std::vector<engine::ArtRequest> plan = RoomArtPlan::For(c.room);
    Wait(0.2f);
    ASSERT_EQ(plan.size(), 1u);
    EXPECT_EQ(plan[0].art, "rooms/Room" + std::to_string(c.room));
    const std::optional<engine::Vector2> drawn = DrawnPixels(game_->world, plan[0].art);
    ASSERT_TRUE(drawn.has_value());
    EXPECT_NEAR(plan[0].pixelWidth, drawn->x, 0.5f);
    EXPECT_NEAR(plan[0].pixelHeight, drawn->y, 0.5f);
    EXPECT_EQ(engine::ArtSizeBucket(plan[0].pixelWidth), engine::ArtSizeBucket(drawn->x));
  }
  EXPECT_TRUE(RoomArtPlan::For(0).empty());
  EXPECT_TRUE(RoomArtPlan::For(9).empty());
}

TEST_F(RoomArtPlanTest, AForeseenRoomAsksForItsPlan) {
  Start({.room = 1, .tutorialDone = true});
  std::vector<std::vector<engine::ArtRequest>> asked;
  std::vector<std::vector<std::string>> released;
  engine::ArtPreparation::Install({[&](const std::vector<engine::ArtRequest>& requests) { asked.push_back(requests); },
                                   [&](const std::vector<std::string>& art) { released.push_back(art); }});
  RoomChoice::Choose(5);
  EXPECT_EQ(RoomChoice::selectedRoom, 5);
  RoomChoice::selectedRoom = 1;
  // Clearing room 1 makes room 2 the next; it is asked for before it is chosen.
  ASSERT_TRUE(ClearRoomWithPlanner());
  ASSERT_TRUE(WaitFor([] { return PopUp("PopUpLevelCompleted") != nullptr; }, 3));
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0], RoomArtPlan::For(5));
  EXPECT_EQ(asked[1], RoomArtPlan::For(2));
  EXPECT_EQ(RoomChoice::selectedRoom, 1);
  // Building the next room lets go of every other room's picture but the
  // front end's backdrops (rooms 1 and 2).
  released.clear();
  Tap("Canvas/PopUps/PopUpLevelCompleted/AnimationHolder/Body/btnNextLevel");
  ASSERT_TRUE(WaitFor([&] { return !released.empty(); }, 2));
  EXPECT_EQ(RoomScene::selectedRoom, 2);
  ASSERT_EQ(released.size(), 1u);
  EXPECT_EQ(released[0], (std::vector<std::string>{"rooms/Room3", "rooms/Room4", "rooms/Room5", "rooms/Room6",
                                                    "rooms/Room7", "rooms/Room8"}));
}

}  // namespace
}  // namespace scene_test
