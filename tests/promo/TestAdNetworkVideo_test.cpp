// The second network started without a game id: the game's way of leaving
// it off, so it says so as information and shows nothing.
#include <gtest/gtest.h>

#include "platform/ads/TestAdNetworkVideo.h"
#include "platform/core/Log.h"
#include "support/LogCapture.h"

using namespace engine;

TEST(TestAdNetworkVideoTest, NoGameIdIsAnInformationLineAndLeavesTheNetworkOff) {
  const sr_test::LogCapture logCapture;
  ads::TestAdNetworkVideo video(ads::TestAdMode::Fill);
  video.Initialize("", false);
  EXPECT_TRUE(Debug::Contains("started without a game id", LogLevel::Info));
  EXPECT_FALSE(Debug::Contains("started without a game id", LogLevel::Warning));
  EXPECT_EQ(video.initializeCount(), 0);
  EXPECT_FALSE(video.IsReady("rewardedVideo"));
}
