// AdsManager: the game's one point of contact with advertising. It shows the
// primary network's banner once it has loaded, shows an interstitial when a
// scene asks and one has loaded, and serves the room's rewarded-video
// offers: it checks both networks (the second one first), plays a video and
// answers the main camera object with "FinishWatchingVideo" (reward earned)
// or "FinishWatchingVideoError" (nothing to watch when the room asked).
//
// One manager lives for the whole run on an object that survives scene
// loads; Instance() finds it. The networks come from engine::ads::AdNetworks
// and raise their events on the main thread. The ids are public fields,
// filled from AdIds when the manager is made; the scene may replace them
// before the manager wakes. Ids are never logged.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdEvent.h"
#include "platform/ads/PrimaryAdNetwork.h"
#include "platform/ads/VideoAdNetwork.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Message.h"

class AdsManager : public engine::Behaviour {
 public:
  std::string adMobAppID;
  std::string interstitalAdMobId;
  std::string videoAdMobId;
  std::string bannerAdMobId;
  std::string videoNetGameId;
  std::string videoNetVideoPlacementId;

  // Raised by ShowAdBanner with no sender and no argument.
  static inline engine::ads::AdEvent<engine::GameObject*, const engine::MessageArg&> ShowAdBannerHandler;

  AdsManager();
  ~AdsManager() override;
  void Awake() override;  // names the object "AdsManager", keeps it across loads, starts the networks

  // The cached manager while its object lives, else the first one among the
  // active objects of the loaded scenes (then cached); nullptr when none.
  // Never makes one.
  [[nodiscard]] static AdsManager* Instance();
  static void ShowAdBanner();

  void ShowInterstitial();        // the same as ShowAdMob
  void ShowAdMob();               // shows a loaded interstitial, else starts loading one
  // Records in GameData::bWatchVideoReady whether a video is ready; when
  // the room has asked (GameData::bWatchVideoStart), plays one or answers
  // "FinishWatchingVideoError".
  void IsVideoRewardAvailable();
  [[nodiscard]] bool isVideoAvaiable() const;  // either network has a rewarded video ready
  void ShowVideoReward();                      // the second network first; nothing when neither is ready

 private:
  void InitializeAds();
  void RequestBanner();
  void RequestInterstitial();
  void AttachInterstitialHandlers(engine::ads::InterstitialAd& ad);
  void LoadInterstitial();
  void HandleInterstitialClosed();
  void RequestRewardedVideo();
  void LoadRewardedVideo();
  void AdMobShowVideo();
  void VideoNetShowVideo();
  void HandleShowResultVideoNet(engine::ads::ShowResult result);
  void HandleRewardBasedVideoRewarded(const engine::ads::Reward& reward);
  void HandleRewardBasedVideoClosed();
  static void SendToMainCamera(const std::string& message);

  std::shared_ptr<engine::ads::PrimaryAdNetwork> primary_;
  std::shared_ptr<engine::ads::VideoAdNetwork> videoNet_;
  std::unique_ptr<engine::ads::BannerView> bannerView;
  std::unique_ptr<engine::ads::InterstitialAd> interstitialAdMob;
  // The interstitial replaced on close is kept one round longer: its own
  // close event is being raised when the replacement is made.
  std::unique_ptr<engine::ads::InterstitialAd> retiredInterstitial_;
  engine::ads::RewardBasedVideoAd* rewardBasedAdMobVideo = nullptr;  // the network's; not owned
  engine::ads::AdRequest requestAdMobInterstitial;
  engine::ads::AdRequest AdMobVideoRequest;
  bool interstitialLoading_ = false;
  bool videoLoading_ = false;
  bool adMobVideoShowing_ = false;  // from show to close
  bool videoNetShowing_ = false;    // from show to its result
  bool started_ = false;
  // The rewarded video outlives the manager: its handlers are taken back here.
  std::vector<std::function<void()>> detachRewarded_;
  // The second network may answer a show after the manager is gone.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);

  static inline AdsManager* instance = nullptr;
};
