/*
 * Starts two ad networks and keeps a banner, an interstitial and a rewarded video supplied from
 * them. InitializeAds creates the ad objects, hooks up their events and starts the loads; from
 * then on the events drive the cycle, each close starting the next load. The loading and showing
 * flags keep loads and videos from overlapping, so each must be cleared by the event that ends its
 * phase. Rewarded results go to the main camera object as messages.
 */
#include "promo/AdsManager.h"

#include <charconv>

#include "platform/ads/AdNetworks.h"
#include "platform/core/Log.h"
#include "promo/AdIds.h"
#include "state/GameData.h"
#include "state/MainCameraObject.h"
#include "state/SingletonLookup.h"

using engine::Debug;
namespace ads = engine::ads;

namespace {

// The shortest decimal text that reads back as the same double: "1", "2.5".
[[nodiscard]] std::string DecimalText(double value) {
  // to_chars writes no terminating zero, so the string is built from the range up to end.
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

// Takes a handler back from an event of an object that outlives its owner.
template <class Event>
std::function<void()> Detacher(Event& event, int id) {
  // Holds the event by reference, so the event must still exist when the returned function runs.
  return [&event, id] { event.Remove(id); };
}

}  // namespace

AdsManager::AdsManager() {
  const AdIds ids = AdIds::Load();
  adMobAppID = ids.adMobAppID;
  interstitalAdMobId = ids.interstitalAdMobId;
  videoAdMobId = ids.videoAdMobId;
  bannerAdMobId = ids.bannerAdMobId;
  videoNetGameId = ids.videoNetGameId;
  videoNetVideoPlacementId = ids.videoNetVideoPlacementId;
}

AdsManager::~AdsManager() {
  // A duplicate being destroyed must not clear the pointer to the manager that stays.
  if (instance == this) instance = nullptr;
  // These handlers captured this; left in place, the next video event would call into a destroyed
  // manager.
  for (const auto& detach : detachRewarded_) detach();
}

AdsManager* AdsManager::Instance() { return FindSingleton(instance); }

void AdsManager::Awake() {
  // A duplicate leaves before the networks start, so its started_ stays false and the public calls
  // that check it do nothing.
  if (RemovedAsDuplicate(this, "AdsManager")) return;
  gameObject()->name = "AdsManager";
  engine::GameObject::DontDestroyOnLoad(gameObject());
  InitializeAds();
}

void AdsManager::InitializeAds() {
  // The order matters: the networks come first because every request below uses them, and the
  // rewarded video pointer is set before RequestRewardedVideo dereferences it.
  primary_ = ads::AdNetworks::Primary();
  videoNet_ = ads::AdNetworks::Video();
  primary_->Initialize(adMobAppID);
  RequestBanner();
  rewardBasedAdMobVideo = &primary_->RewardBasedVideo();
  RequestRewardedVideo();
  videoNet_->Initialize(videoNetGameId, false);
  RequestInterstitial();
  // Set last, since the public methods take it as proof that the network and ad pointers are
  // filled.
  started_ = true;
}

void AdsManager::ShowAdBanner() {
  if (ShowAdBannerHandler.HasHandlers()) ShowAdBannerHandler.Raise(nullptr, engine::MessageArg{});
}

void AdsManager::RequestBanner() {
  bannerView = primary_->CreateBanner(bannerAdMobId, ads::AdSize::SmartBanner, ads::AdPosition::Top);
  // The handlers go on before LoadAd, so even an answer raised during that call finds them.
  bannerView->OnAdLoaded.Add([this] {
    Debug::Log("HandleAdLoaded event received");
    bannerView->Show();
  });
  bannerView->OnAdFailedToLoad.Add([](const std::string& message) {
    Debug::Log("HandleFailedToReceiveAd event received with message: " + message);
  });
  bannerView->OnAdOpening.Add([] { Debug::Log("HandleAdOpened event received"); });
  bannerView->OnAdClosed.Add([] { Debug::Log("HandleAdClosed event received"); });
  bannerView->OnAdLeavingApplication.Add([] { Debug::Log("HandleAdLeftApplication event received"); });
  bannerView->LoadAd(ads::AdRequest{});
}

void AdsManager::ShowInterstitial() { ShowAdMob(); }

void AdsManager::ShowAdMob() {
  // Before the start interstitialAdMob is still null and may not be touched.
  if (!started_) return;
  if (interstitialAdMob->IsLoaded()) interstitialAdMob->Show();
  else LoadInterstitial();
}

void AdsManager::RequestInterstitial() {
  interstitialAdMob = primary_->CreateInterstitial(interstitalAdMobId);
  AttachInterstitialHandlers(*interstitialAdMob);
  requestAdMobInterstitial = ads::AdRequest{};
  LoadInterstitial();
}

// Every interstitial gets the handlers, the replacements made on close too,
// so each close brings the next one and every load is answered.
void AdsManager::AttachInterstitialHandlers(ads::InterstitialAd& ad) {
  ad.OnAdLoaded.Add([this] {
    // Both answers, loaded and failed, clear the flag; if either did not, LoadInterstitial would
    // turn down every later request.
    interstitialLoading_ = false;
    Debug::Log("HandleAdLoaded event received");
  });
  ad.OnAdFailedToLoad.Add([this](const std::string& message) {
    interstitialLoading_ = false;
    Debug::Log("HandleFailedToReceiveAd event received with message: " + message);
  });
  ad.OnAdOpening.Add([] { Debug::Log("HandleAdOpened event received"); });
  ad.OnAdClosed.Add([this] { HandleInterstitialClosed(); });
  ad.OnAdLeavingApplication.Add([] { Debug::Log("HandleAdLeftApplication event received"); });
}

// One load at a time: a press during a load waits for that load.
void AdsManager::LoadInterstitial() {
  if (interstitialLoading_) return;
  // Set before the call, so an answer raised inside LoadAd clears it and is not overwritten
  // afterwards.
  interstitialLoading_ = true;
  interstitialAdMob->LoadAd(requestAdMobInterstitial);
}

void AdsManager::HandleInterstitialClosed() {
  Debug::Log("HandleAdClosed event received");
  // The move also destroys the ad retired at the close before this one, so at most two
  // interstitials exist at a time.
  retiredInterstitial_ = std::move(interstitialAdMob);
  interstitialAdMob = primary_->CreateInterstitial(interstitalAdMobId);
  AttachInterstitialHandlers(*interstitialAdMob);
  // The flag spoke for the old ad; cleared here, it cannot keep the replacement from loading.
  interstitialLoading_ = false;
  LoadInterstitial();
}

void AdsManager::RequestRewardedVideo() {
  ads::RewardBasedVideoAd& video = *rewardBasedAdMobVideo;
  // Each Add returns an id, and Detacher pairs it with its event for the destructor. Call this
  // once per manager: a second call would register every handler twice and so double the rewards.
  detachRewarded_.push_back(Detacher(video.OnAdLoaded, video.OnAdLoaded.Add([this] {
    videoLoading_ = false;
    Debug::Log("HandleRewardBasedVideoLoaded event received");
  })));
  detachRewarded_.push_back(Detacher(video.OnAdFailedToLoad, video.OnAdFailedToLoad.Add([this](const std::string& m) {
    videoLoading_ = false;
    Debug::Log("HandleRewardBasedVideoFailedToLoad event received with message: " + m);
  })));
  detachRewarded_.push_back(Detacher(video.OnAdOpening, video.OnAdOpening.Add([] {
    Debug::Log("HandleRewardBasedVideoOpened event received");
  })));
  detachRewarded_.push_back(Detacher(video.OnAdStarted, video.OnAdStarted.Add([] {
    Debug::Log("HandleRewardBasedVideoStarted event received");
  })));
  detachRewarded_.push_back(Detacher(video.OnAdRewarded, video.OnAdRewarded.Add([this](const ads::Reward& reward) {
    HandleRewardBasedVideoRewarded(reward);
  })));
  detachRewarded_.push_back(Detacher(video.OnAdClosed, video.OnAdClosed.Add([this] {
    HandleRewardBasedVideoClosed();
  })));
  detachRewarded_.push_back(Detacher(video.OnAdLeavingApplication, video.OnAdLeavingApplication.Add([] {
    Debug::Log("HandleRewardBasedVideoLeftApplication event received");
  })));
  LoadRewardedVideo();
}

void AdsManager::LoadRewardedVideo() {
  AdMobVideoRequest = ads::AdRequest{};
  // Raised before LoadAd for the same reason as with the interstitial: a failure reported at once
  // must be able to clear it.
  videoLoading_ = true;
  rewardBasedAdMobVideo->LoadAd(AdMobVideoRequest, videoAdMobId);
}

// Leaves adMobVideoShowing_ set, because earning the reward does not end the video; the close
// event does.
void AdsManager::HandleRewardBasedVideoRewarded(const ads::Reward& reward) {
  SendToMainCamera("FinishWatchingVideo");
  Debug::Log("HandleRewardBasedVideoRewarded event received for " + DecimalText(reward.amount) + " " + reward.type);
}

void AdsManager::HandleRewardBasedVideoClosed() {
  Debug::Log("HandleRewardBasedVideoClosed event received");
  adMobVideoShowing_ = false;
  // The pointer is fetched from the network again before it is used for the next load.
  rewardBasedAdMobVideo = &primary_->RewardBasedVideo();
  LoadRewardedVideo();
}

bool AdsManager::isVideoAvaiable() const {
  // rewardBasedAdMobVideo is null until the start, so this check has to come first.
  if (!started_) return false;
  return videoNet_->IsReady(videoNetVideoPlacementId) || rewardBasedAdMobVideo->IsLoaded();
}

// The player's request (bWatchVideoStart) is taken here, once: a video that
// is then skipped brings no answer at all, and a flag left set would make the
// timer's check near the end of the countdown play a video nobody asked for.
void AdsManager::IsVideoRewardAvailable() {
  const bool asked = GameData::bWatchVideoStart;
  GameData::bWatchVideoStart = false;
  if (isVideoAvaiable()) {
    GameData::bWatchVideoReady = true;
    if (asked) ShowVideoReward();
    return;
  }
  GameData::bWatchVideoReady = false;
  // The error goes out only when the room asked; a routine check just updates the ready flag.
  if (asked) SendToMainCamera("FinishWatchingVideoError");
  // A failed load would otherwise leave the primary network without a
  // video for the rest of the run: ask again while nothing is on its way.
  if (started_ && !videoLoading_ && !adMobVideoShowing_ && !rewardBasedAdMobVideo->IsLoaded()) LoadRewardedVideo();
}

// One video at a time: a second request while one plays (the timer's check
// near the end of the countdown, say) would put another over it.
void AdsManager::ShowVideoReward() {
  // Both flags are checked because either network's video may be on screen, whichever one would be
  // chosen next.
  if (!started_ || adMobVideoShowing_ || videoNetShowing_) return;
  if (videoNet_->IsReady(videoNetVideoPlacementId)) VideoNetShowVideo();
  else if (rewardBasedAdMobVideo->IsLoaded()) AdMobShowVideo();
}

void AdsManager::AdMobShowVideo() {
  // Set before Show, so that a close raised during the call is not overwritten.
  adMobVideoShowing_ = true;
  rewardBasedAdMobVideo->Show();
}

void AdsManager::VideoNetShowVideo() {
  // The callback gets a weak copy because a shared one would keep the token alive by itself. Once
  // the manager is destroyed lock() returns null, and this is never touched.
  std::weak_ptr<int> alive = alive_;
  videoNetShowing_ = true;
  videoNet_->Show(videoNetVideoPlacementId, [this, alive](ads::ShowResult result) {
    if (alive.lock()) HandleShowResultVideoNet(result);
  });
}

void AdsManager::HandleShowResultVideoNet(ads::ShowResult result) {
  // Cleared ahead of the switch, so every result, failures included, allows the next video.
  videoNetShowing_ = false;
  switch (result) {
    case ads::ShowResult::Finished:
      // Finished is the only result that sends the camera a message; the other two are just
      // logged.
      SendToMainCamera("FinishWatchingVideo");
      Debug::Log("Video completed - Offer a reward to the player");
      videoNet_->Initialize(videoNetGameId, false);
      break;
    case ads::ShowResult::Skipped:
      Debug::LogWarning("Video was skipped - Do NOT reward the player");
      break;
    case ads::ShowResult::Failed:
      Debug::LogError("Video failed to show");
      break;
  }
}

void AdsManager::SendToMainCamera(const std::string& message) {
  // The camera object is looked up at every send, as the manager outlives the scenes. With none
  // present the message is dropped.
  if (engine::GameObject* camera = MainCameraObject()) camera->SendMessage(message, true);
}
