// Store links: which package ids are opened, and what the desktop opens.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/net/StoreLink.h"
#include "platform/net/UrlOpener.h"
#include "support/LogCapture.h"

using engine::StoreLink;

namespace {

// Passes links to StoreLink::Open and looks at what reached the URL opener and the log. SetUp
// installs a recorder as the opener, so no browser starts, and TearDown takes it out again; the
// tests read the recorded addresses through the opened pointer in between.
class StoreLinkTest : public ::testing::Test {
 protected:
  sr_test::LogCapture logCapture;
  void SetUp() override {
    auto recorder = std::make_unique<engine::RecordingUrlOpener>();
    // Taken before the move, which leaves recorder empty; from then on the pointer only observes
    // and must not be used after TearDown.
    opened = recorder.get();
    engine::SetUrlOpener(std::move(recorder));
    engine::Debug::ClearLines();
  }
  void TearDown() override {
    engine::SetUrlOpener(nullptr);
  }
  engine::RecordingUrlOpener* opened = nullptr;
};

TEST_F(StoreLinkTest, APackageIdOpensTheStoreWebPageOnTheDesktop) {
  EXPECT_TRUE(StoreLink::Open("market://details?id=com.sparklestudio.garden_tidy2"));
  ASSERT_EQ(opened->opened().size(), 1u);
  EXPECT_EQ(opened->opened()[0], std::string(StoreLink::kWebPrefix) + "com.sparklestudio.garden_tidy2");
  EXPECT_TRUE(engine::Debug::Contains("for market://details?id=com.sparklestudio.garden_tidy2", engine::LogLevel::Info));
}

TEST_F(StoreLinkTest, AnythingButAPackageIdIsLoggedAndDropped) {
  // One character over the longest accepted id; the last check shows that 255 still passes.
  const std::string tooLong(256, 'a');
  // The rows cover an empty id, characters outside the allowed set, another scheme and excess
  // length.
  const std::vector<std::string> links = {"market://details?id=", "market://details?id=com.app&x=1",
                                 "market://details?id=../../etc", "market://details?id=a b",
                                 "market://details?id=com.app;rm -rf", "https://example.com/?id=com.app",
                                 "market://details?id=" + tooLong};
  for (const std::string& link : links) {
    SCOPED_TRACE(link);
    EXPECT_FALSE(StoreLink::Open(link));
  }
  EXPECT_TRUE(opened->opened().empty());
  EXPECT_TRUE(engine::Debug::Contains("Store: refused the link", engine::LogLevel::Warning));
  EXPECT_TRUE(StoreLink::IsPackageId(std::string(255, 'a')));
}

}  // namespace
