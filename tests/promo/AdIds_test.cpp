// AdIds: which stored ids replace the defaults, and the id forms checked.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/storage/Settings.h"
#include "promo/AdIds.h"
#include "support/LogCapture.h"

using namespace engine;

// Checks the three id predicates against a table of forms, then loads AdIds from in-memory
// settings that hold good, misplaced and wrongly typed values. A stored value that passes the
// check for its key replaces the default, while a refused one leaves the default and logs a
// warning that names the key. The settings have to be opened and filled before AdIds::Load reads
// them.
TEST(AdIdsTest, IdFormsAreCheckedAsTheNetworksWriteThem) {
  const struct {
    std::string id;
    bool app, unit, videoNet;
  } cases[] = {
      {"ca-app-pub-123~456", true, false, false},
      {"ca-app-pub-123/456", false, true, false},
      {"ca-app-pub-/456", false, false, false},
      {"ca-app-pub-12a/456", false, false, false},
      {"ca-app-pub-123/", false, false, false},
      {"xx-app-pub-123/456", false, false, false},
      {"rewardedVideo", false, false, true},
      {"1234567", false, false, true},
      {"", false, false, false},
      {"two words", false, false, false},
      {std::string(65, 'a'), false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    // Every row goes through all three checks, so an id that suits one is also shown to be refused
    // by the others.
    EXPECT_EQ(IsPrimaryAppId(c.id), c.app);
    EXPECT_EQ(IsPrimaryUnitId(c.id), c.unit);
    EXPECT_EQ(IsVideoNetId(c.id), c.videoNet);
  }
}

TEST(AdIdsTest, WellFormedStoredIdsReplaceTheDefaultsAndOthersAreRefusedUnlogged) {
  const sr_test::LogCapture logCapture;
  Settings::OpenInMemory();
  // Built without Load, so it still holds the values that the refused keys must fall back to.
  const AdIds defaults;
  Settings::SetString(AdIds::kBannerIdKey, "ca-app-pub-111/222");
  Settings::SetString(AdIds::kVideoNetGameIdKey, "7654321");
  Settings::SetString(AdIds::kAppIdKey, "ca-app-pub-111/222");  // a unit id where the app id goes
  Settings::SetInt(AdIds::kVideoIdKey, 5);                       // not text at all
  const AdIds ids = AdIds::Load();
  EXPECT_EQ(ids.bannerAdMobId, "ca-app-pub-111/222");
  EXPECT_EQ(ids.videoNetGameId, "7654321");
  EXPECT_EQ(ids.adMobAppID, defaults.adMobAppID);
  EXPECT_EQ(ids.videoAdMobId, defaults.videoAdMobId);
  EXPECT_EQ(ids.interstitalAdMobId, "ca-app-pub-3940256099942544/1033173712");
  EXPECT_EQ(ids.videoNetVideoPlacementId, "rewardedVideo");
  EXPECT_TRUE(Debug::Contains("AdsAppId is not a valid id", LogLevel::Warning));
  EXPECT_TRUE(Debug::Contains("AdsVideoId is not a valid id", LogLevel::Warning));
  // The accepted ids and the misplaced one share the digits 111, so finding them in a line would
  // mean that a stored value was logged.
  for (const auto& line : Debug::Lines()) EXPECT_EQ(line.text.find("111"), std::string::npos) << line.text;
}
