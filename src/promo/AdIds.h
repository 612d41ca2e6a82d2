// AdIds: the ad-network ids the game runs with. The defaults are the
// primary network's public test ids (the interstitial and rewarded-video
// units the game ships with, and a test app id and banner unit in place of
// the app's own); no second-network game id is set. Each can be replaced
// from the settings store, under the keys below, once its form checks out.
// Ids are account data: they are never written to the log, only the key of
// a stored value that was refused. Depends on engine::Settings.
#pragma once
#include <string>

struct AdIds {
  static constexpr const char* kAppIdKey = "AdsAppId";
  static constexpr const char* kBannerIdKey = "AdsBannerId";
  static constexpr const char* kInterstitialIdKey = "AdsInterstitialId";
  static constexpr const char* kVideoIdKey = "AdsVideoId";
  static constexpr const char* kVideoNetGameIdKey = "AdsVideoNetGameId";
  static constexpr const char* kVideoNetPlacementKey = "AdsVideoNetPlacementId";

  std::string adMobAppID = "ca-app-pub-3940256099942544~3347511713";
  std::string interstitalAdMobId = "ca-app-pub-3940256099942544/1033173712";
  std::string videoAdMobId = "ca-app-pub-3940256099942544/5224354917";
  std::string bannerAdMobId = "ca-app-pub-3940256099942544/6300978111";
  std::string videoNetGameId;  // none: the second network stays off until one is set
  std::string videoNetVideoPlacementId = "rewardedVideo";

  // The defaults with every well-formed stored id put in their place.
  [[nodiscard]] static AdIds Load();
};

// Forms the networks use: "ca-app-pub-" digits "~" digits for an app,
// "ca-app-pub-" digits "/" digits for an ad unit; game ids and placements
// are 1 to 64 letters, digits, '_' or '-'.
[[nodiscard]] bool IsPrimaryAppId(const std::string& id);
[[nodiscard]] bool IsPrimaryUnitId(const std::string& id);
[[nodiscard]] bool IsVideoNetId(const std::string& id);
