// The local test network's creatives as the player meets them: UI objects
// on the "Overlay" layer, marked "Test ad", with their buttons answering
// real taps and the full-screen page keeping taps from the game below.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/ads/AdEventQueue.h"
#include "platform/ads/TestAdNetwork.h"
#include "platform/ads/TestAdNetworkScreen.h"
#include "platform/ads/TestAdNetworkVideo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SortingLayers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/InputDriver.h"
#include "support/LogCapture.h"
#include "support/game/GameWorld.h"

using namespace engine;
using namespace engine::ads;

namespace {

// Canvas units are screen pixels on the 1280 x 720 reference screen.
const Vector2 kCloseButton{1150, 640};
const Vector2 kSkipButton{1150, 80};
const Vector2 kMiddle{640, 360};

// The game under the adverts: what it is told and whether it sees the back key.
class GameSide : public Behaviour {
 public:
  std::vector<std::string>* log = nullptr;
  int backKeys = 0;
  void OnApplicationPause(bool paused) override { log->push_back(paused ? "pause" : "resume"); }
  void Update() override { backKeys += Input::GetKeyDown(Key::Escape) ? 1 : 0; }
};

class TestAdNetworkOverlayTest : public ::testing::Test {
 protected:
  sr_test::LogCapture logCapture;
  void SetUp() override {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<Camera>();
    // A game button under the whole screen, on the pop-up layer.
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>()->SetSortingLayerName("PopUp");
    GameObject* play = GameObject::Create("Play", canvas->transform());
    auto* rect = play->AddComponent<RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    play->AddComponent<Image>();
    play->AddComponent<Button>()->onClick.AddListener([this] { ++gamePresses; });
  }

  [[nodiscard]] static Text* TextAt(const std::string& path) {
    GameObject* object = GameObject::Find(path);
    return object ? object->GetComponent<Text>() : nullptr;
  }
  [[nodiscard]] static bool Shown(const std::string& path) { return GameObject::Find(path) != nullptr; }

  sr_test::GameWorld engineWorld;
  World& world = engineWorld.world;
  sr_test::InputDriver input{world};
  TestAdNetwork network{TestAdMode::Fill};
  int gamePresses = 0;
};

TEST_F(TestAdNetworkOverlayTest, AnInterstitialCoversTheGameUntilItsCloseButtonIsTapped) {
  auto ad = network.CreateInterstitial("unit");
  int opened = 0, closed = 0, left = 0;
  ad->OnAdOpening.Add([&] { ++opened; });
  ad->OnAdClosed.Add([&] { ++closed; });
  ad->OnAdLeavingApplication.Add([&] { ++left; });
  ad->LoadAd(AdRequest{});
  input.step(40);
  ad->Show();
  input.step();

  GameObject* overlay = GameObject::Find("TestAdOverlay");
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->GetComponent<Canvas>()->sortingLayerName(), "Overlay");
  ASSERT_NE(TextAt("TestAdPage/Badge/Text"), nullptr);
  EXPECT_EQ(TextAt("TestAdPage/Badge/Text")->text, "Test ad");
  EXPECT_EQ(TextAt("TestAdPage/Title")->text, "Test ad: interstitial");
  EXPECT_TRUE(Shown("TestAdPage/TestAdClose"));
  EXPECT_FALSE(Shown("TestAdPage/TestAdSkip"));

  // Drawn last, over the game's pop-up layer.
  const DrawList drawn = RenderSystem::BuildDrawList(world);
  ASSERT_FALSE(drawn.items.empty());
  EXPECT_EQ(drawn.items.back().sortingLayer, SortingLayers::NameToID("Overlay"));
  bool badgeDrawn = false;
  for (const DrawItem& item : drawn.items) badgeDrawn |= item.kind == DrawItem::Kind::Text && item.text == "Test ad";
  EXPECT_TRUE(badgeDrawn);

  input.tapScreen(kMiddle);  // the page takes it, the game does not
  EXPECT_EQ(gamePresses, 0);
  EXPECT_EQ(left, 1);
  input.tapScreen(kCloseButton);
  input.step();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(Shown("TestAdPage"));
  input.tapScreen(kMiddle);
  EXPECT_EQ(gamePresses, 1);  // the game is reachable again
}

TEST_F(TestAdNetworkOverlayTest, ARewardedVideoCountsDownWithSkipThenOffersClose) {
  RewardBasedVideoAd& video = network.RewardBasedVideo();
  int rewarded = 0, closed = 0;
  video.OnAdRewarded.Add([&](const Reward&) { ++rewarded; });
  video.OnAdClosed.Add([&] { ++closed; });
  video.LoadAd(AdRequest{}, "unit");
  input.step(40);
  video.Show();
  input.step();
  EXPECT_EQ(TextAt("TestAdPage/Title")->text, "Test ad: rewarded video");
  EXPECT_EQ(TextAt("TestAdPage/Countdown")->text, "Reward in 5 s");
  EXPECT_TRUE(Shown("TestAdPage/TestAdSkip"));
  EXPECT_FALSE(Shown("TestAdPage/TestAdClose"));
  input.tapScreen(kCloseButton);  // nothing there yet
  input.step(60 * 5);
  EXPECT_EQ(rewarded, 1);
  EXPECT_EQ(TextAt("TestAdPage/Countdown")->text, "");
  EXPECT_FALSE(Shown("TestAdPage/TestAdSkip"));
  EXPECT_TRUE(Shown("TestAdPage/TestAdClose"));
  EXPECT_EQ(closed, 0);
  input.tapScreen(kCloseButton);
  input.step();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(gamePresses, 0);
}

TEST_F(TestAdNetworkOverlayTest, SkipEndsTheVideoWithoutReward) {
  RewardBasedVideoAd& video = network.RewardBasedVideo();
  int rewarded = 0, closed = 0;
  video.OnAdRewarded.Add([&](const Reward&) { ++rewarded; });
  video.OnAdClosed.Add([&] { ++closed; });
  video.LoadAd(AdRequest{}, "unit");
  input.step(40);
  video.Show();
  input.step(30);
  input.tapScreen(kSkipButton);
  input.step(60 * 6);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(rewarded, 0);
  EXPECT_FALSE(Shown("TestAdPage"));
}

TEST_F(TestAdNetworkOverlayTest, ALoadedBannerIsAStripAtTheTopMiddleMarkedTestAd) {
  auto banner = network.CreateBanner("unit", AdSize::SmartBanner, AdPosition::Top);
  banner->LoadAd(AdRequest{});
  banner->Show();
  input.step();
  EXPECT_FALSE(Shown("TestAdOverlay/TestAdBanner"));  // not before it has loaded
  input.step(40);
  ASSERT_TRUE(Shown("TestAdOverlay/TestAdBanner"));
  EXPECT_NE(TextAt("TestAdBanner/Text")->text.find("Test ad"), std::string::npos);
  const auto corners = GameObject::Find("TestAdBanner")->GetComponent<RectTransform>()->GetWorldCorners();
  const Vector3 top = Camera::main()->WorldToScreenPoint(corners[2]);
  const Vector3 bottom = Camera::main()->WorldToScreenPoint(corners[0]);
  EXPECT_NEAR(top.y, 720, 1);
  EXPECT_NEAR(bottom.y, 664, 1);
  EXPECT_NEAR(top.x - bottom.x, 600, 1);
  EXPECT_NEAR((top.x + bottom.x) / 2, 640, 1);  // centred, leaving the corners to the HUD
  banner.reset();
  input.step();
  EXPECT_FALSE(Shown("TestAdBanner"));
}

// On a phone the system pauses the game while a full-screen advert covers
// it and gives the advert the back key. For each full-screen creative: the
// game is told it is paused, its clock stands still, the back key does
// nothing before the close button shows and then closes the advert without
// reaching the game, and the game resumes after the advert's last event.
TEST_F(TestAdNetworkOverlayTest, AFullScreenAdvertPausesTheGameAndTakesTheBackKey) {
  std::vector<std::string> log;
  auto* game = GameObject::Create("Game")->AddComponent<GameSide>();
  game->log = &log;
  auto interstitial = network.CreateInterstitial("unit");
  interstitial->OnAdClosed.Add([&] { log.push_back("closed"); });
  RewardBasedVideoAd& rewarded = network.RewardBasedVideo();
  rewarded.OnAdRewarded.Add([&](const Reward&) { log.push_back("reward"); });
  rewarded.OnAdClosed.Add([&] { log.push_back("closed"); });
  TestAdNetworkVideo second(TestAdMode::Fill);
  second.Initialize("game", false);
  interstitial->LoadAd(AdRequest{});
  rewarded.LoadAd(AdRequest{}, "unit");
  input.step(40);

  struct Case {
    const char* name;
    std::function<void()> show;
    float countdown;  // seconds before the close button shows
    bool closeByBackKey;  // else by the close button, pressed between frames
    std::vector<std::string> ending;  // after "pause", in order
  };
  const Case cases[] = {
      {"interstitial", [&] { interstitial->Show(); }, 0, true, {"closed", "resume"}},
      {"rewarded video", [&] { rewarded.Show(); }, TestAdNetworkPlayback::kVideoSeconds, true,
       {"reward", "closed", "resume"}},
      {"second network",
       [&] { second.Show("rewardedVideo", [&](ShowResult r) { log.push_back(r == ShowResult::Finished ? "finished" : "?"); }); },
       TestAdNetworkPlayback::kVideoSeconds, false, {"finished", "resume"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    game->backKeys = 0;
    c.show();
    input.step();
    ASSERT_NE(TestAdNetworkScreen::Top(), nullptr);
    EXPECT_EQ(log, std::vector<std::string>{"pause"});
    EXPECT_TRUE(world.applicationPaused());
    const double gameClock = Time::time();
    const double realClock = Time::unscaledTime();
    if (c.countdown > 0) input.back();  // no close button yet: the advert keeps the key and stays
    input.step(static_cast<int>((c.countdown + 1) * 60));
    EXPECT_NE(TestAdNetworkScreen::Top(), nullptr);
    EXPECT_EQ(Time::time(), gameClock);
    EXPECT_GT(Time::unscaledTime(), realClock + c.countdown);
    if (c.closeByBackKey) input.back();
    else TestAdNetworkScreen::PressClose();
    input.step(2);
    EXPECT_EQ(TestAdNetworkScreen::Top(), nullptr);
    std::vector<std::string> expected{"pause"};
    expected.insert(expected.end(), c.ending.begin(), c.ending.end());
    EXPECT_EQ(log, expected);
    EXPECT_EQ(game->backKeys, 0);
    EXPECT_GT(Time::time(), gameClock);
    input.step(40);  // the next adverts load
  }
  input.back();  // with nothing on screen the key is the game's again
  EXPECT_EQ(game->backKeys, 1);
}

}  // namespace
