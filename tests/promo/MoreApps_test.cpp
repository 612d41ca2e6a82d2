// The more-apps page against the real promotion server: scene entries,
// the stored descriptor and its icons, version replacement, and every way
// a download can fail leaving the cache and the list as they were.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/storage/DataFolder.h"
#include "platform/ui/Image.h"
#include "promo/PromoFixture.h"

using engine::LogLevel;

namespace {

// These are the first three titles of kFive, so a list that still shows them alone has taken
// nothing from a normal download.
const std::vector<std::string> kSceneEntries = {"Garden Tidy", "Kitchen Shine", "Toy Box Sort"};
const std::vector<std::string> kFive = {"Garden Tidy", "Kitchen Shine", "Toy Box Sort", "Laundry Day",
                                        "Attic Treasures"};
constexpr const char* kStored = "Kip_MoreApps.json";

// Icons are numbered from zero by their place in the list: Icon(4) is "MoreAppIcon_4.png", the
// picture of the fifth entry.
std::string Icon(int i) { return "MoreAppIcon_" + std::to_string(i) + ".png"; }

// The fixture gives each test a new scratch folder, so a stored list exists only after
// StoreVersionOne or a direct write to kStored.
class MoreAppsTest : public sr_test::PromoFixture {
 protected:
  static bool ButtonShown() {
    return engine::GameObject::Find("Canvas")->transform()->Find("btnMoreApps")->gameObject()->activeSelf();
  }
  // A first run against the normal server: five entries and their icons stored.
  void StoreVersionOne() {
    LoadAndSettle("MoreAppsScene");
    ASSERT_EQ(Entries(), kFive);
  }
};

TEST_F(MoreAppsTest, AFirstRunShowsTheSceneEntriesThenTheDownloadedList) {
  engine::SceneManager::LoadScene("MoreAppsScene");
  // One frame is enough to build the page. LoadAndSettle would wait for the download and miss the
  // scene entries checked next.
  engine.world.Step(1.0f / 60.0f);
  EXPECT_EQ(Entries(), kSceneEntries);
  EXPECT_TRUE(ButtonShown());

  ASSERT_TRUE(sr_test::PumpUntil(engine.world, [this] { return Settled(); }));
  // Extra frames let the replaced entries be destroyed. Entries() skips dying ones, but
  // Entry(index) below counts every child and needs them gone.
  for (int i = 0; i < 5; ++i) engine.world.Step(1.0f / 60.0f);
  EXPECT_EQ(Entries(), kFive);
  EXPECT_EQ(ReadCached(kStored), Fetch(server.Base() + "/more-apps.json"));  // exactly as downloaded
  for (int i = 0; i < 5; ++i) EXPECT_EQ(ReadCached(Icon(i)), Fetch(server.Base() + "/pictures/icon-" + std::to_string(i) + ".png"));
  EXPECT_TRUE(LoggedLine("MoreAppsPage: Descriptor downloaded", LogLevel::Info));
  EXPECT_TRUE(LoggedLine("MoreAppsPage", LogLevel::Info));

  // Entry(3) is "Laundry Day", which the scene list lacks, so its sprite has to come from a
  // downloaded icon.
  const engine::Sprite icon = Entry(3)->transform()->Find("Icon")->gameObject()->GetComponent<engine::Image>()->sprite;
  // Sprites have 40 pixels per unit, so the 128 pixel icon is 3.2 units wide.
  EXPECT_FLOAT_EQ(icon.size.x, 128 / 40.0f);
  // Invoke runs the click listener without any input, and the fixture's recording opener keeps the
  // address instead of opening it.
  Entry(2)->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_EQ(opened->opened(),
            (std::vector<std::string>{std::string(engine::StoreLink::kWebPrefix) + "com.sparklestudio.toyboxsort"}));
}

TEST_F(MoreAppsTest, LaterScenesOfTheRunBuildFromTheStoreWithoutDownloading) {
  StoreVersionOne();
  // The first load logged the download line too. Without clearing it, the check for its absence
  // below would fail.
  engine::Debug::ClearLines();
  // NewRun is not called in between, so this load keeps the run state the first one left.
  LoadAndSettle("MoreAppsScene");
  EXPECT_EQ(Entries(), kFive);
  EXPECT_FALSE(Logged("MoreAppsPage: Descriptor downloaded", LogLevel::Info));

  // The next run builds from the store and checks once for a newer version.
  NewRun("");
  LoadAndSettle("MoreAppsScene");
  EXPECT_EQ(Entries(), kFive);
  EXPECT_TRUE(LoggedLine("MoreAppsPag", LogLevel::Info));
}

TEST_F(MoreAppsTest, AHigherVersionWithFewerEntriesReplacesTheListAndDeletesTheSurplusIcons) {
  StoreVersionOne();
  NewRun("fewer");
  LoadAndSettle("MoreAppsScene");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"Garden Tidy", "Kitchen Shine", "Toy Box Sort"}));
  EXPECT_EQ(ReadCached(kStored), Fetch(server.Base("fewer") + "/more-apps.json"));
  // Three entries use icons 0 to 2, so this is the last one kept and Icon(3) the first one
  // deleted.
  EXPECT_TRUE(Cached(Icon(2)));
  EXPECT_FALSE(Cached(Icon(3)));
  EXPECT_FALSE(Cached(Icon(4)));
}

TEST_F(MoreAppsTest, TheSameVersionChangesNothing) {
  StoreVersionOne();
  const std::string stored = ReadCached(kStored);
  NewRun("same");
  LoadAndSettle("MoreAppsScene");
  // The server's list differs in its titles though not in its version, so comparing bytes shows a
  // rewrite even where the page looks unchanged.
  EXPECT_EQ(ReadCached(kStored), stored);
  EXPECT_EQ(Entries(), kFive);  // not the "(again)" titles
  EXPECT_TRUE(LoggedLine("MoreAppsPag", LogLevel::Info));
}

// Each fault of the update check leaves the stored list, its icons and what
// the page shows exactly as they were, with the Part's log lines.
TEST_F(MoreAppsTest, AFailedUpdateLeavesTheCacheAndTheList) {
  StoreVersionOne();
  const std::string stored = ReadCached(kStored);
  const std::string icon4 = ReadCached(Icon(4));
  struct Case {
    const char* mode;
    std::vector<const char*> errors;
  };
  // The strings of a row are looked for separately, each as part of an error line, so two of them
  // may match the same line.
  const std::vector<Case> cases = {
      {"404", {"MoreAppsPage: WWW error: 127.0.0.1: HTTP status 404"}},
      {"500", {"MoreAppsPage: WWW error: 127.0.0.1: HTTP status 500"}},
      {"redirect-file", {"MoreAppsPage: WWW error: ", "only http and https"}},
      {"redirect-loop", {"MoreAppsPage: WWW error: ", "too many redirects"}},
      {"huge", {"MoreAppsPage: WWW error: ", "too large"}},
      {"gzip-bomb", {"MoreAppsPage: WWW error: ", "too large"}},
      {"slow", {"MoreAppsPage: WWW error: ", "timed out"}},
      {"silent", {"MoreAppsPage: WWW error: ", "timed out"}},
      {"https", {"MoreAppsPage: WWW error: ", "secure connection refused"}},
      {"bad-json", {"MoreAppsPage: Json parse error", "MoreAppsPage: Error parsing downloaded descriptor file"}},
  };
  // The store is filled once for all cases, so each case also relies on the ones before it having
  // left the files alone.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // NewRun also clears the log, so an error from one case cannot satisfy the next.
    NewRun(c.mode);
    LoadAndSettle("MoreAppsScene");
    for (const char* line : c.errors) EXPECT_TRUE(Logged(line, LogLevel::Error)) << line;
    EXPECT_EQ(ReadCached(kStored), stored);
    EXPECT_EQ(ReadCached(Icon(4)), icon4);
    EXPECT_EQ(Entries(), kFive);
    EXPECT_TRUE(ButtonShown());
  }
}

TEST_F(MoreAppsTest, SceneEntriesStayWhenNoStoredEntryCanBeShown) {
  struct Case {
    const char* mode;
    const char* error;  // "" when nothing fails
  };
  const Case cases[] = {
      {"no-pictures", "MoreAppsPage: WWW error: 127.0.0.1: HTTP status 404"},
      {"big-picture", "MoreAppsPage: the downloaded picture is 3000 x 100 pixels"},
      {"empty", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // A list left in the store would be built in place of the scene entries, so each case starts
    // without one.
    engine::DataFolder::RemoveFile(kStored);
    NewRun(c.mode);
    LoadAndSettle("MoreAppsScene");
    EXPECT_EQ(Entries(), kSceneEntries);
    EXPECT_TRUE(ButtonShown());
    EXPECT_FALSE(Cached(Icon(0)));
    // An empty list is no failure, so that case has no error line to look for.
    if (*c.error != '\0') {
      EXPECT_TRUE(Logged(c.error, LogLevel::Error));
      EXPECT_TRUE(LoggedLine("MoreAppsPage", LogLevel::Error));
    }
  }
}

// The list is cut to its most entries before any entry is read, so what
// lies past them is never looked at.
TEST_F(MoreAppsTest, ALongListIsCutToSixtyFourEntriesWithOneWarning) {
  // The loop writes 70 entries, each with a trailing comma, and the string after them closes the
  // array as element 71.
  std::string json = R"({"Version": 2, "AppsList-Android": [)";
  for (int i = 0; i < 70; ++i) json += R"({"AppTitle": "App )" + std::to_string(i) + R"("},)";
  json += R"("not an entry"]})";
  const std::optional<MoreAppsHandler::MoreAppsDescriptor> descriptor = MoreAppsHandler::parseResponse(json);
  ASSERT_TRUE(descriptor);
  // The count is the one after the cut, 64, and not the 71 the warning reports.
  EXPECT_EQ(descriptor->AppsCount, MoreAppsHandler::kMaxApps);
  ASSERT_EQ(descriptor->Items.size(), 64u);
  // Titles count from zero, so the 64th entry is "App 63".
  EXPECT_EQ(descriptor->Items.back().AppTitle, "App 63");
  EXPECT_TRUE(LoggedLine("MoreAppsPage: the descriptor lists 71 apps; only the first 64 are shown", LogLevel::Warning));
  EXPECT_EQ(engine::Debug::Lines().size(), 1u);
}

TEST_F(MoreAppsTest, AStoredFileThatDoesNotParseKeepsTheSceneEntriesAndDownloadsNothing) {
  // The array is never closed, so parsing fails at the end of the text.
  ASSERT_TRUE(engine::DataFolder::WriteFile(kStored, "{\"Version\": 4, \"AppsList-Android\": ["));
  LoadAndSettle("MoreAppsScene");
  EXPECT_EQ(Entries(), kSceneEntries);
  EXPECT_TRUE(LoggedLine("MoreAppsPage: Json parse error", LogLevel::Error));
  EXPECT_TRUE(LoggedLine("MoreAppsPage", LogLevel::Error));
  EXPECT_FALSE(Logged("MoreAppsPage: Descriptor downloaded", LogLevel::Info));
  EXPECT_FALSE(MoreAppsHandler::_updatesChecked);
}

TEST_F(MoreAppsTest, WithoutAnAddressNothingIsDownloadedAndOneLineSaysSo) {
  NewRun("");
  // This has to follow NewRun, which sets the server's address again.
  PromoAddresses::ResetForTests();  // no --promo-url, no settings
  LoadAndSettle("MoreAppsScene");
  // The second load in the same run shows that the line is not repeated for each scene.
  LoadAndSettle("MoreAppsScene");
  EXPECT_EQ(Entries(), kSceneEntries);
  EXPECT_TRUE(ButtonShown());
  EXPECT_FALSE(MoreAppsHandler::_updatesChecked);
  int lines = 0;
  // rfind from position 0 matches only at the start of the line, and the comparison adds 1 or 0 to
  // the count.
  for (const engine::LogLine& line : engine::Debug::Lines()) lines += line.text.rfind("Promo: no ", 0) == 0;
  EXPECT_EQ(lines, 1);
}

}  // namespace
