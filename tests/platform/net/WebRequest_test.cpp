// Web downloads against the real promotion server: what arrives, and how
// every fault mode ends (with which error text, within the limits).
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "support/PromoServer.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/net/WebRequest.h"

using engine::WebDownloads;
using engine::WebRequest;

namespace {

// Sends downloads to a local server and checks each request's error and bytes once it is done. Get
// starts a request and returns a shared handle; transfers move on while the world is stepped,
// which Finish does until the handles it is given are done or the wall time runs out. The server
// is shared between tests, whereas the world belongs to one test, so SetUp installs the downloads
// into it anew.
class WebRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here makes the test framework skip the test body, so no test waits on a
    // server that is absent.
    ASSERT_TRUE(server.running()) << "tools/promo-server.mjs did not start";
    WebDownloads::Install(world);
  }
  // Runs before the fixture's members are destroyed, so transfers still open are ended while their
  // world exists.
  void TearDown() override { WebDownloads::CancelAll(); }

  bool Finish(const std::vector<std::shared_ptr<WebRequest>>& requests, double wallSeconds) {
    return sr_test::PumpUntil(world, [&] {
      for (const auto& r : requests)
        if (!r->isDone()) return false;
      return true;
    }, wallSeconds);
  }

  sr_test::PromoServer& server = sr_test::SharedPromoServer();
  engine::World world;
};

TEST_F(WebRequestTest, DescriptorAndPictureArriveWhole) {
  auto descriptor = WebDownloads::Get(server.Base() + "/more-apps.json", WebDownloads::kDescriptorBytes);
  auto picture = WebDownloads::Get(server.Base() + "/pictures/promo.png", WebDownloads::kPictureBytes);
  ASSERT_TRUE(Finish({descriptor, picture}, 10));
  EXPECT_EQ(descriptor->error(), "");
  EXPECT_NE(descriptor->bytes().find("\"AppsList-Android\""), std::string::npos);
  EXPECT_EQ(picture->error(), "");
  // A PNG file starts with a byte that is not text, followed by the letters PNG, hence the offset
  // of 1.
  EXPECT_EQ(picture->bytes().substr(1, 3), "PNG");
  EXPECT_EQ(WebDownloads::Pending(), 0u);
}

// Every fault mode at once, so the slow ones share their wait.
TEST_F(WebRequestTest, EveryFaultEndsWithAnErrorThatSaysWhatWentWrong) {
  struct Case {
    std::string url;
    std::size_t cap;
    // Only a part of the message is compared, since some rows end in wording that varies.
    std::string errorPart;
  };
  const std::string json = "/more-apps.json";
  // The sizes in the messages are the caps passed to Get: 262144 is 256 * 1024 for a descriptor,
  // 4194304 is 4 * 1024 * 1024 for a picture.
  const std::vector<Case> cases = {
      {server.Base("404") + json, WebDownloads::kDescriptorBytes, "127.0.0.1: HTTP status 404"},
      {server.Base("500") + json, WebDownloads::kDescriptorBytes, "127.0.0.1: HTTP status 500"},
      {server.Base("redirect-file") + json, WebDownloads::kDescriptorBytes,
       "127.0.0.1: refused a redirect to a file: address: only http and https are allowed"},
      {server.Base("http09") + json, WebDownloads::kDescriptorBytes,
       "127.0.0.1: the answer is not HTTP that can be read (Received HTTP/0.9"},
      {server.Base("status-000") + json, WebDownloads::kDescriptorBytes,
       "127.0.0.1: the answer is not HTTP that can be read (Unsupported response code"},
      {server.Base("huge-header") + json, WebDownloads::kDescriptorBytes,
       "127.0.0.1: the answer's headers are too large to take"},
      {server.Base("redirect-loop") + json, WebDownloads::kDescriptorBytes, "too many redirects"},
      {server.Base("huge") + json, WebDownloads::kDescriptorBytes, "too large (more than 262144 bytes)"},
      {server.Base("huge-length") + "/pictures/promo.png", WebDownloads::kPictureBytes,
       "too large (more than 4194304 bytes)"},
      {server.Base("gzip-bomb") + json, WebDownloads::kDescriptorBytes, "too large"},
      {server.Base("slow") + json, WebDownloads::kDescriptorBytes, "timed out"},
      {server.Base("silent") + json, WebDownloads::kDescriptorBytes, "timed out"},
      {server.secureBase() + json, WebDownloads::kDescriptorBytes, "secure connection refused"},
      {server.untrustedBase() + json, WebDownloads::kDescriptorBytes, "secure connection refused"},
      {"file:///etc/passwd", WebDownloads::kDescriptorBytes, "only http and https addresses"},
      {"http://127.0.0.1:1/more-apps.json", WebDownloads::kDescriptorBytes, "cannot connect"},
  };
  // With an empty base, a row's address would be just the path, which is refused for its missing
  // scheme and would hide the TLS case it is there to test.
  ASSERT_FALSE(server.secureBase().empty() || server.untrustedBase().empty())
      << "the server has no https twins (openssl missing?)";
  std::vector<std::shared_ptr<WebRequest>> requests;
  // Pushed in the order of cases, so index i below pairs a request with its expectation.
  for (const Case& c : cases) requests.push_back(WebDownloads::Get(c.url, c.cap));

  const auto start = std::chrono::steady_clock::now();
  // The wait is 5 s longer than the limit on a whole download, so running out of time here means a
  // request went past its own limit.
  ASSERT_TRUE(Finish(requests, WebDownloads::kTotalTimeoutSeconds + 5)) << "a download outlived its limits";
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The trickle and the silent socket end at the low-speed limit, well before the overall one.
  EXPECT_LT(seconds, WebDownloads::kLowSpeedSeconds + 3.0);
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].url);
    EXPECT_NE(requests[i]->error().find(cases[i].errorPart), std::string::npos) << requests[i]->error();
    // A failed request hands out no partial data, even where part of the body had arrived before
    // the cap was hit.
    EXPECT_EQ(requests[i]->bytes(), "");
  }
}

// The address rule both backends share: the scheme alone decides, in any case.
TEST_F(WebRequestTest, OnlyHttpAndHttpsAddressesGoOut) {
  const std::string refusal = "only http and https addresses are downloaded";
  for (const std::string url : {"file:///etc/passwd", "ftp://127.0.0.1/more-apps.json", "javascript:alert(1)",
                                "http:/127.0.0.1/more-apps.json", "httpx://127.0.0.1/", "://127.0.0.1/", ""}) {
    SCOPED_TRACE(url);
    const auto request = WebDownloads::Get(url, WebDownloads::kDescriptorBytes);
    // A refused address is finished when Get returns, without a step of the world, and it does not
    // count as pending.
    EXPECT_TRUE(request->isDone());
    EXPECT_NE(request->error().find(refusal), std::string::npos) << request->error();
  }
  EXPECT_EQ(WebDownloads::Pending(), 0u);
  std::string upper = server.Base() + "/more-apps.json";
  upper.replace(0, 4, "HTTP");
  auto allowed = WebDownloads::Get(upper, WebDownloads::kDescriptorBytes);
  ASSERT_TRUE(Finish({allowed}, 10));
  EXPECT_EQ(allowed->error(), "");
}

TEST_F(WebRequestTest, CancelEndsRunningTransfers) {
  auto silent = WebDownloads::Get(server.Base("silent") + "/more-apps.json", WebDownloads::kDescriptorBytes);
  world.Step(1.0f / 60.0f);
  // Shows that the transfer is still open after a step; otherwise the cancel below would have
  // nothing to end.
  ASSERT_FALSE(silent->isDone());
  WebDownloads::CancelAll();
  // CancelAll finishes the request itself, with no further step, and the caller's handle stays
  // readable afterwards.
  EXPECT_TRUE(silent->isDone());
  EXPECT_EQ(silent->error(), "cancelled");
  EXPECT_EQ(WebDownloads::Pending(), 0u);
}

}  // namespace
