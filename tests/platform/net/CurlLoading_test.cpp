// libcurl comes into the process with the first download and not before: a
// run without a promotion address never maps it nor the TLS stack under it.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "support/PromoServer.h"
#include "platform/core/World.h"
#include "platform/net/WebRequest.h"

using engine::WebDownloads;

namespace {

bool LibcurlMapped() {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);)
    if (line.find("/libcurl") != std::string::npos) return true;
  return false;
}

TEST(CurlLoading, TheFirstDownloadOpensLibcurlAndFramesBeforeItDoNot) {
  if (LibcurlMapped()) GTEST_SKIP() << "an earlier test in this process downloaded already";
  engine::World world;
  WebDownloads::Install(world);
  for (int frame = 0; frame < 5; ++frame) world.Step(1.0f / 60);
  WebDownloads::CancelAll();
  EXPECT_EQ(WebDownloads::Pending(), 0u);
  EXPECT_FALSE(LibcurlMapped()) << "frames with nothing to download opened libcurl";

  sr_test::PromoServer& server = sr_test::SharedPromoServer();
  ASSERT_TRUE(server.running());
  const auto request = WebDownloads::Get(server.Base() + "/more-apps.json", WebDownloads::kDescriptorBytes);
  EXPECT_TRUE(LibcurlMapped());
  ASSERT_TRUE(sr_test::PumpUntil(world, [&] { return request->isDone(); }, 10));
  EXPECT_EQ(request->error(), "");
  EXPECT_NE(request->bytes().find("\"AppsList-Android\""), std::string::npos);
}

}  // namespace
