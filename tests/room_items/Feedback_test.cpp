// Glow and ParticlesController: the highlight following an item and being
// let go by any item, the three bursts at most with their z of -1, and
// RoomScene::bTaskAnim staying up while anything of a task animation runs.
#include "ItemsFixture.h"
#include "platform/fx/ParticleEmitter.h"
#include "platform/input/ObjectRef.h"
#include "room/ParticlesController.h"

namespace items_test {
namespace {

using FeedbackTest = ItemsFixture;

TEST_F(FeedbackTest, TheGlowFollowsTheDraggedItemAndAnyItemReleasesIt) {
  Item* candle = MakeItem("Candle", ItemActionType::move, Anchor("A24", {-3, -1, 0}), Anchor("E8", {4, 2, 0})->transform());
  Item* picture = MakeItem("Picture1", ItemActionType::rotate, Anchor("A15", {3, -2, 0}));
  StartScene();
  EXPECT_FALSE(glowImage->enabled);

  const Vector3 nudge{kNudge, 0, 0};
  input.press(sr_test::InputDriver::ToScreen({-3, -1, 0}));
  input.move(sr_test::InputDriver::ToScreen(Vector3{-3, -1, 0} + nudge));
  Hold(Vector3{-3, -1, 0} + nudge, Vector3{1, 1, 0} + nudge);
  EXPECT_TRUE(glowImage->enabled);
  EXPECT_NEAR(glow->transform()->position().x, candle->transform()->position().x, 1e-4f);
  EXPECT_NEAR(glow->transform()->position().y, 1, 1e-4f);
  EXPECT_EQ(glow->transform()->localScale(), Vector3::One());

  picture->ReleaseGlow();  // another item lets go of it
  input.step();
  EXPECT_FALSE(glowImage->enabled);
  input.release(sr_test::InputDriver::ToScreen(Vector3{1, 1, 0} + nudge));
  Run(0.6f);

  // An item that is gone leaves the glow off.
  GameObject* gone = ItemObject("Cup");
  gone->GetComponent<Item>()->SetGlow();
  input.step();
  EXPECT_TRUE(glowImage->enabled);
  GameObject::Destroy(gone);
  input.step();
  EXPECT_FALSE(glowImage->enabled);
}

class ParticlesTest : public ItemsFixture {
 protected:
  void SetUp() override {
    ItemsFixture::SetUp();
    GameObject* holder = GameObject::Create("Particles");
    controller = holder->AddComponent<ParticlesController>();
    engine::ParticleEmitter** slots[] = {&controller->PS1, &controller->PS2, &controller->PS3};
    for (int i = 0; i < 3; ++i) {
      GameObject* ps = GameObject::Create("PS" + std::to_string(i + 1), holder->transform());
      *slots[i] = ps->AddComponent<engine::ParticleEmitter>();
      children[i] = GameObject::Create("Sparks", ps->transform())->AddComponent<engine::ParticleEmitter>();
    }
    StartScene();
  }
  [[nodiscard]] int InFlight() const {
    return int{controller->bPS1Active} + int{controller->bPS2Active} + int{controller->bPS3Active};
  }
  ParticlesController* controller = nullptr;
  engine::ParticleEmitter* children[3]{};
};

TEST_F(ParticlesTest, AtMostThreeBurstsFlyInFrontOfTheRoom) {
  for (engine::ParticleEmitter* ps : {controller->PS1, controller->PS2, controller->PS3, children[0], children[2]}) {
    EXPECT_EQ(ps->sortingLayerName(), "TOOL");
    EXPECT_FALSE(ps->isPlaying());
  }
  for (int i = 0; i < 3; ++i) controller->ShootPS({2, 3, 0}, {-4, 5, 7});
  EXPECT_EQ(InFlight(), 3);
  EXPECT_EQ(controller->PS3->transform()->position(), (Vector3{2, 3, -1}));
  input.step();
  EXPECT_TRUE(controller->PS1->isPlaying());
  Run(0.25f);
  controller->ShootPS({7, -3, 0}, {-4, 5, 7});  // a fourth task: no burst, no emitter taken over
  input.step();
  for (engine::ParticleEmitter* ps : {controller->PS1, controller->PS2, controller->PS3}) {
    const Vector3 mid = ps->transform()->position();
    EXPECT_LT(mid.x, 2);
    EXPECT_GT(mid.x, -4);
    EXPECT_EQ(mid.z, -1);
  }
  Run(0.35f);
  EXPECT_EQ(InFlight(), 0);
  EXPECT_EQ(controller->PS1->transform()->position(), (Vector3{-4, 5, -1}));
  EXPECT_FALSE(controller->PS1->isPlaying());
}

TEST_F(ParticlesTest, TheTaskAnimationEndsOnlyWhenNothingOfItRuns) {
  RoomScene::bTaskAnim = true;
  CleaningTool::bCleaning = true;  // a tool still wipes as the flight ends
  controller->ShootPS({0, 0, 0}, {1, 1, 0});
  Run(1.5f);
  EXPECT_EQ(InFlight(), 0);
  EXPECT_TRUE(RoomScene::bTaskAnim);

  CleaningTool::bCleaning = false;
  Item::bCleaning = true;  // an item still settles
  controller->ShootPS({0, 0, 0}, {1, 1, 0});
  Run(1.0f);
  EXPECT_TRUE(RoomScene::bTaskAnim);

  // A flight that ends while another flies raises the flag again.
  Item::bCleaning = false;
  controller->ShootPS({0, 0, 0}, {1, 1, 0});
  Run(0.45f);
  controller->ShootPS({0, 0, 0}, {1, 1, 0});
  Run(0.2f);
  RoomScene::bTaskAnim = false;
  Run(0.25f);  // the first flight's end, with the second still in the air
  EXPECT_TRUE(RoomScene::bTaskAnim);
  Run(0.5f);  // the second's end: nothing left
  EXPECT_FALSE(RoomScene::bTaskAnim);
}

}  // namespace
}  // namespace items_test
