// AdsManager against the local test networks in each of their modes: the
// start-up, the banner, interstitials shown only when loaded and replaced on
// close, rewarded videos (second network first) and the messages the main
// camera object gets, in every order the networks can raise their events.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdEventQueue.h"
#include "platform/ads/AdNetworks.h"
#include "platform/ads/TestAdNetwork.h"
#include "platform/ads/TestAdNetworkInterstitial.h"
#include "platform/ads/TestAdNetworkScreen.h"
#include "platform/ads/TestAdNetworkVideo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/storage/Settings.h"
#include "promo/AdsManager.h"
#include "state/GameData.h"
#include "support/LogCapture.h"

using namespace engine;
using namespace engine::ads;

namespace {

// Runs an AdsManager against two local networks, stepping a World at 60 frames a second so that
// loads, countdowns and events arrive in simulated time. Start installs the networks and builds
// the manager, RunFor lets time pass, and RequestVideo raises the request flag and asks for a
// rewarded video. Results are read from the adverts on screen, the log lines, the GameData flags
// and the messages VideoAnswers collects on the main camera. Networks, settings and flags are
// shared by the whole process, so SetUp resets the flags and settings and TearDown takes the
// networks out.
constexpr float kStep = 1.0f / 60.0f;
// NoIdIsEverLogged searches the log for this text, so it must not be something an ordinary message
// could contain.
constexpr const char* kGameId = "1234567";

// What the room controller would hear on the main camera object.
class VideoAnswers : public Behaviour {
 public:
  // The handlers are bound by message name, so these strings must match what the manager sends.
  // Each message adds one word, which lets a test check the number and the order of the answers
  // together.
  VideoAnswers() {
    OnMessage("FinishWatchingVideo", &VideoAnswers::Reward);
    OnMessage("FinishWatchingVideoError", &VideoAnswers::Error);
  }
  void Reward() { answers.push_back("reward"); }
  void Error() { answers.push_back("error"); }
  std::vector<std::string> answers;
};

// Compares the whole line, so a message with anything added to it is not counted. Used where an
// event must have come an exact number of times.
int CountLines(const std::string& text) {
  int n = 0;
  for (const auto& line : Debug::Lines())
    if (line.text == text) ++n;
  return n;
}

class AdsManagerTest : public ::testing::Test {
 protected:
  sr_test::LogCapture logCapture;
  void SetUp() override {
    Debug::ClearLines();
    Settings::OpenInMemory();
    // These flags are static and outlive a test: a request left over from one would make the next
    // test's first check play a video.
    GameData::bWatchVideoReady = false;
    GameData::bWatchVideoStart = false;
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<Camera>();
    room = camera->AddComponent<VideoAnswers>();
  }
  void TearDown() override {
    AdNetworks::Uninstall();
  }

  // The networks in mode, and a manager woken with gameId for the second
  // network ("" leaves that network off, so the primary one serves).
  AdsManager* Start(TestAdMode mode, const std::string& gameId = kGameId) {
    primary = std::make_shared<TestAdNetwork>(mode);
    video = std::make_shared<TestAdNetworkVideo>(mode);
    AdNetworks::Install(primary, video);
    // Holds back the manager's waking until the function returns, so that the game id assigned
    // below is in place by then.
    BuildScope build;
    ads = GameObject::Create("Ads")->AddComponent<AdsManager>();
    ads->videoNetGameId = gameId;
    return ads;
  }
  void RunFor(float seconds) {
    // Adding 0.5 rounds to the nearest whole step, so that a division landing just under an
    // integer does not lose one: 0.6 s gives 36 steps and 0.1 s gives 6.
    for (int i = 0, n = static_cast<int>(seconds / kStep + 0.5f); i < n; ++i) world.Step(kStep);
  }
  void RequestVideo() {
    // The flag has to be up before the call. With it clear, IsVideoRewardAvailable just updates
    // bWatchVideoReady; with it set, the call also shows a video or answers with an error.
    GameData::bWatchVideoStart = true;
    ads->IsVideoRewardAvailable();
  }

  // Declared after logCapture and before the networks, so on destruction the network references go
  // first, then the world, then the log capture.
  World world;
  VideoAnswers* room = nullptr;
  std::shared_ptr<TestAdNetwork> primary;
  std::shared_ptr<TestAdNetworkVideo> video;
  AdsManager* ads = nullptr;
};

using Answers = std::vector<std::string>;

TEST_F(AdsManagerTest, StartUpNamesKeepsAndStartsEverything) {
  world.RegisterScene("Home", [] {});
  Start(TestAdMode::Fill);
  // Start created the object as Ads; the manager gives it this name itself.
  EXPECT_EQ(ads->gameObject()->name, "AdsManager");
  EXPECT_TRUE(primary->initialized());
  EXPECT_EQ(video->initializeCount(), 1);
  world.RequestSceneLoad("Home");
  EXPECT_EQ(AdsManager::Instance(), ads);
  // No step has run yet, so the banner cannot have arrived.
  EXPECT_EQ(TestAdNetworkScreen::Banner(), nullptr);
  RunFor(0.6f);
  EXPECT_NE(TestAdNetworkScreen::Banner(), nullptr);  // shown on its own once loaded
  EXPECT_TRUE(Debug::Contains("HandleAdLoaded event received", LogLevel::Info));
  EXPECT_TRUE(Debug::Contains("HandleRewardBasedVideoLoaded event received", LogLevel::Info));
}

TEST_F(AdsManagerTest, NoIdIsEverLogged) {
  // Stored before Start, so that the manager meets it when it loads its ids. The refusal may name
  // the key but not this value.
  Settings::SetString("AdsBannerId", "not an id");
  Start(TestAdMode::Fill);
  RunFor(0.6f);
  ads->ShowInterstitial();
  RunFor(0.1f);
  for (const auto& line : Debug::Lines()) {
    EXPECT_EQ(line.text.find("ca-app-pub"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find(kGameId), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("not an id"), std::string::npos) << line.text;
  }
  EXPECT_TRUE(Debug::Contains("AdsBannerId is not a valid id", LogLevel::Warning));
}

TEST_F(AdsManagerTest, NothingReadyAnswersAnErrorOnlyWhenTheRoomAsked) {
  Start(TestAdMode::NoFill);
  RunFor(0.6f);
  EXPECT_TRUE(Debug::Contains("HandleFailedToReceiveAd event received with message: No fill", LogLevel::Info));
  EXPECT_EQ(TestAdNetworkScreen::Banner(), nullptr);

  // Set by hand so that the check has something to clear; starting from false, the next
  // expectation would prove nothing.
  GameData::bWatchVideoReady = true;
  ads->IsVideoRewardAvailable();  // the timer's check: the flag is clear
  EXPECT_FALSE(GameData::bWatchVideoReady);
  EXPECT_TRUE(room->answers.empty());

  RequestVideo();
  // No step runs after the request, so the error must be sent within the call itself.
  EXPECT_EQ(room->answers, Answers{"error"});
  EXPECT_FALSE(GameData::bWatchVideoReady);
}

TEST_F(AdsManagerTest, SlowLoadsAreNotReadyUntilTheyArrive) {
  Start(TestAdMode::Slow);
  // One second is too short for a slow load; the 7.1 s reached by the later check is enough.
  RunFor(1);
  ads->IsVideoRewardAvailable();
  EXPECT_FALSE(GameData::bWatchVideoReady);
  ads->ShowInterstitial();
  RunFor(0.1f);
  EXPECT_EQ(TestAdNetworkScreen::Top(), nullptr);
  RunFor(6);
  ads->IsVideoRewardAvailable();
  EXPECT_TRUE(GameData::bWatchVideoReady);
  // Neither the early check nor the late one sends a message, since the request flag was clear for
  // both.
  EXPECT_TRUE(room->answers.empty());
}

TEST_F(AdsManagerTest, TheSecondNetworkPlaysFirstAndAFinishedVideoRewardsOnce) {
  Start(TestAdMode::Fill);
  RunFor(0.6f);
  // With the primary video loaded as well, playing the second network's is a preference and not a
  // fallback.
  ASSERT_TRUE(primary->rewarded().IsLoaded());
  RequestVideo();
  EXPECT_TRUE(GameData::bWatchVideoReady);
  // The cast turns the pointer into the base type the screen hands out, so both sides compare the
  // same part of the object.
  EXPECT_EQ(TestAdNetworkScreen::Top(), static_cast<TestAdNetworkCreative*>(video.get()));
  EXPECT_TRUE(primary->rewarded().IsLoaded());  // the primary video was not touched
  RunFor(2);
  TestAdNetworkScreen::PressClose();  // no close button before the countdown is over
  EXPECT_NE(TestAdNetworkScreen::Top(), nullptr);
  RunFor(3.2f);
  EXPECT_TRUE(room->answers.empty());  // the second network answers on close
  TestAdNetworkScreen::PressClose();
  RunFor(0.1f);
  EXPECT_EQ(room->answers, Answers{"reward"});
  // Once at start-up and once more after the finished video; the skipped video in the next test
  // leaves the count at 1.
  EXPECT_EQ(video->initializeCount(), 2);
  EXPECT_TRUE(Debug::Contains("Video completed - Offer a reward to the player", LogLevel::Info));
}

TEST_F(AdsManagerTest, ASkippedSecondNetworkVideoRewardsNothing) {
  Start(TestAdMode::Skip);
  RunFor(0.6f);
  RequestVideo();  // the video skips itself a second in
  RunFor(1.2f);
  EXPECT_TRUE(Debug::Contains("Video was skipped - Do NOT reward the player", LogLevel::Warning));
  EXPECT_EQ(video->initializeCount(), 1);
  EXPECT_TRUE(room->answers.empty());
}

TEST_F(AdsManagerTest, ASkippedPrimaryVideoClosesWithoutReward) {
  // The empty game id turns the second network off, so the request falls to the primary one.
  Start(TestAdMode::Skip, "");
  RunFor(0.6f);
  RequestVideo();
  RunFor(1.2f);
  EXPECT_TRUE(Debug::Contains("HandleRewardBasedVideoClosed event received", LogLevel::Info));
  // The text stops before the amount, so a reward of any size would be found.
  EXPECT_FALSE(Debug::Contains("HandleRewardBasedVideoRewarded", LogLevel::Info));
  EXPECT_TRUE(room->answers.empty());
}

TEST_F(AdsManagerTest, AfterASkippedVideoTheNextCheckPlaysNothingUnasked) {
  Start(TestAdMode::Skip, "");
  RunFor(0.6f);
  RequestVideo();
  // Were the flag still up, the check further down would play the reloaded video without being
  // asked.
  EXPECT_FALSE(GameData::bWatchVideoStart);  // the request is taken when it is served
  RunFor(1.2f);
  RunFor(6);  // the video has been loaded again
  ads->IsVideoRewardAvailable();  // the timer's check near the end of the countdown
  EXPECT_TRUE(GameData::bWatchVideoReady);
  EXPECT_EQ(TestAdNetworkScreen::Top(), nullptr);
  EXPECT_TRUE(room->answers.empty());
}

// The primary network's events in the orders its video can raise them.
TEST_F(AdsManagerTest, PrimaryVideoRewardsOnTheRewardedEventAndReloadsAfterClose) {
  Start(TestAdMode::Fill, "");
  RunFor(0.6f);
  RequestVideo();
  GameData::bWatchVideoStart = false;  // the room clears its request at once; the answer still comes
  RunFor(0.1f);
  EXPECT_EQ(CountLines("HandleRewardBasedVideoOpened event received"), 1);
  EXPECT_EQ(CountLines("HandleRewardBasedVideoStarted event received"), 1);
  RunFor(5);
  // Unlike the second network, which answers on close, the primary one pays as soon as the video
  // has run its time.
  EXPECT_EQ(room->answers, Answers{"reward"});  // before the close
  EXPECT_TRUE(Debug::Contains("HandleRewardBasedVideoRewarded event received for 1 coins", LogLevel::Info));
  EXPECT_EQ(CountLines("HandleRewardBasedVideoClosed event received"), 0);
  TestAdNetworkScreen::PressClose();
  RunFor(0.7f);
  EXPECT_EQ(CountLines("HandleRewardBasedVideoClosed event received"), 1);
  // One load from start-up and one from the close.
  EXPECT_EQ(CountLines("HandleRewardBasedVideoLoaded event received"), 2);

  RequestVideo();  // closed early this time: no reward
  RunFor(1);
  TestAdNetworkScreen::PressSkip();
  RunFor(0.7f);
  EXPECT_EQ(room->answers, Answers{"reward"});

  RequestVideo();  // a later reward sends one message, not two
  RunFor(5.2f);
  TestAdNetworkScreen::PressClose();
  RunFor(0.1f);
  // Three videos and two rewards. By now the video has been reloaded twice, so a handler added
  // again on each load would show up here as extra answers.
  EXPECT_EQ(room->answers, (Answers{"reward", "reward"}));
}

TEST_F(AdsManagerTest, ASecondRequestWhileAVideoPlaysShowsNothingOverIt) {
  Start(TestAdMode::Fill);
  RunFor(0.6f);
  RequestVideo();
  RequestVideo();
  // The second request neither stacks another advert nor turns to the primary video, which stays
  // loaded.
  EXPECT_EQ(TestAdNetworkScreen::Presented().size(), 1u);
  EXPECT_TRUE(primary->rewarded().IsLoaded());
}

TEST_F(AdsManagerTest, AFailedPrimaryVideoIsLoadedAgainOnTheNextCheck) {
  Start(TestAdMode::NoFill);
  RunFor(0.6f);
  const std::string failed = "HandleRewardBasedVideoFailedToLoad event received with message: No fill";
  EXPECT_EQ(CountLines(failed), 1);
  RunFor(2);
  EXPECT_EQ(CountLines(failed), 1);  // no retry on its own
  // The first check starts a new load and the second finds it under way, so the failures go from 1
  // to 2 and not to 3.
  ads->IsVideoRewardAvailable();
  ads->IsVideoRewardAvailable();  // one load at a time
  RunFor(0.6f);
  EXPECT_EQ(CountLines(failed), 2);
}

TEST_F(AdsManagerTest, InterstitialShowsOnlyOnceLoadedAndEveryCloseBringsTheNext) {
  Start(TestAdMode::Fill);
  ads->ShowInterstitial();  // not loaded yet: nothing now, and nothing when it loads
  RunFor(0.6f);
  EXPECT_EQ(TestAdNetworkScreen::Top(), nullptr);
  // Every round after the first depends on the close before it having loaded a replacement.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    ads->ShowInterstitial();
    // The cast gives null both for an empty screen and for another kind of advert, so the
    // assertion below covers the two cases.
    auto* shown = dynamic_cast<TestAdNetworkInterstitial*>(TestAdNetworkScreen::Top());
    ASSERT_NE(shown, nullptr);
    RunFor(0.1f);
    EXPECT_EQ(CountLines("HandleAdOpened event received"), round + 1);
    TestAdNetworkScreen::PressClose();
    RunFor(0.7f);
    EXPECT_EQ(TestAdNetworkScreen::Top(), nullptr);
    EXPECT_EQ(CountLines("HandleAdClosed event received"), round + 1);
  }
}

TEST_F(AdsManagerTest, FailedInterstitialIsLoadedAgainByTheNextShow) {
  Start(TestAdMode::NoFill);
  RunFor(0.6f);
  const std::string failed = "HandleFailedToReceiveAd event received with message: No fill";
  // Both formats log the same text, so the count so far serves as the base and the retry is
  // measured as a difference.
  const int afterStart = CountLines(failed);  // the banner's and the interstitial's
  ads->ShowAdMob();
  ads->ShowAdMob();
  RunFor(0.6f);
  EXPECT_EQ(CountLines(failed), afterStart + 1);
  EXPECT_EQ(TestAdNetworkScreen::Top(), nullptr);
}

TEST_F(AdsManagerTest, TappingAnAdvertLeavesTheApplicationAndNothingElse) {
  Start(TestAdMode::Fill, "");
  RunFor(0.6f);
  ads->ShowInterstitial();
  TestAdNetworkScreen::PressAd();
  // Closes the interstitial so that the next tap lands on the video.
  TestAdNetworkScreen::PressClose();
  RequestVideo();
  TestAdNetworkScreen::PressAd();
  TestAdNetworkScreen::Banner()->PressAd();
  RunFor(0.1f);
  EXPECT_EQ(CountLines("HandleAdLeftApplication event received"), 2);  // interstitial and banner
  EXPECT_EQ(CountLines("HandleRewardBasedVideoLeftApplication event received"), 1);
  EXPECT_TRUE(room->answers.empty());
}

TEST_F(AdsManagerTest, ShowAdBannerRaisesItsEventOnlyForSubscribers) {
  Start(TestAdMode::Fill);
  AdsManager::ShowAdBanner();  // nobody listens: nothing happens
  int raised = 0;
  const int id = AdsManager::ShowAdBannerHandler.Add([&](GameObject* sender, const MessageArg& arg) {
    ++raised;
    EXPECT_EQ(sender, nullptr);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(arg));
  });
  AdsManager::ShowAdBanner();
  // The handler list is static and the lambda refers to a local, so leaving it subscribed would
  // let a later raise write to a variable that is gone.
  AdsManager::ShowAdBannerHandler.Remove(id);
  EXPECT_EQ(raised, 1);
}

TEST_F(AdsManagerTest, InstanceFindsTheManagerAndNeverMakesOne) {
  EXPECT_EQ(AdsManager::Instance(), nullptr);
  // A lookup that created a manager on demand would leave an object of this name behind.
  EXPECT_TRUE(GameObject::FindAllByName("AdsManager").empty());
  Start(TestAdMode::Fill);
  EXPECT_EQ(AdsManager::Instance(), ads);
  // The newcomer's object is removed, the first manager stays the instance, and the second network
  // is not initialised again.
  GameObject::Create("Second")->AddComponent<AdsManager>();
  RunFor(0.1f);
  EXPECT_TRUE(GameObject::FindAllByName("Second").empty());
  EXPECT_EQ(AdsManager::Instance(), ads);
  EXPECT_EQ(video->initializeCount(), 1);
}

TEST_F(AdsManagerTest, AManagerGoneBeforeItsVideoEndsIsNotCalled) {
  Start(TestAdMode::Fill);
  RunFor(0.6f);
  RequestVideo();
  // The video goes on playing without its manager, so a handler left registered would be called on
  // a destroyed object when it ends.
  GameObject::Destroy(ads->gameObject());
  RunFor(5.2f);
  TestAdNetworkScreen::PressClose();
  RunFor(0.1f);
  EXPECT_TRUE(room->answers.empty());
  primary->rewarded().Show();  // its handlers were taken back
  RunFor(5.2f);
  EXPECT_TRUE(room->answers.empty());
}

}  // namespace
