// The promotion in the real front end: a start with a promotion server
// reaches the home screen, which opens the cross-promotion pop-up and fills
// its More games page by itself; the map fills its page from the store.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/PromoServer.h"
#include "platform/net/UrlOpener.h"
#include "platform/net/WebRequest.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/RectTransform.h"
#include "promo/CrossPromo/CrossPromoController.h"
#include "promo/MoreAppsHandler.h"
#include "promo/PromoAddresses.h"
#include "scene/FrontEndFixture.h"

namespace {

class PromoScenes : public scene_test::FrontEndFixture {
 protected:
  void SetUp() override {
    FrontEndFixture::SetUp();
    ASSERT_TRUE(server.running()) << "tools/promo-server.mjs did not start";
    std::string pattern = (std::filesystem::temp_directory_path() / "sr-promo-scenes-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    engine::DataFolder::Init(folder);
    Kip::CrossPromo::CrossPromoController::AdShown = false;
    MoreAppsHandler::_updatesChecked = false;
    PromoAddresses::SetRunBase(server.Base());
  }
  void TearDown() override {
    engine::WebDownloads::CancelAll();
    PromoAddresses::ResetForTests();
    engine::SetUrlOpener(nullptr);
    FrontEndFixture::TearDown();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  // A scene's More games list, open or not.
  static engine::Transform* ListContent() {
    engine::GameObject* popUps = Find("Canvas/PopUps");
    return popUps ? popUps->transform()->Find("PopUpCrossPromotion/AnimationHolder/Body/MoreAppsHolder/Viewport/Content")
                  : nullptr;
  }
  // The entries a scene's More games list shows.
  static int ListedEntries() {
    engine::Transform* content = ListContent();
    if (content == nullptr) return -1;
    int active = 0;
    for (int i = 0; i < content->childCount(); ++i) active += content->GetChild(i)->gameObject()->activeSelf();
    return active;
  }
  static bool PromoWindowShown() {
    engine::GameObject* layer = Find("Canvas/CrossPromoCanvas");
    return layer != nullptr && layer->transform()->Find("CrossPromoWindow")->gameObject()->activeSelf();
  }

  // The open list as a player sees it: every entry at its own place inside
  // the list, top down, none overlapping, the first in view, and the list
  // as long as they need with the same margin above and below.
  static void ExpectListLaidOut(int entries) {
    ASSERT_TRUE(Open("PopUpCrossPromotion"));
    engine::Transform* content = ListContent();
    const engine::Rect list = content->gameObject()->GetComponent<engine::RectTransform>()->rect();
    std::vector<engine::Rect> placed;  // in the list's own units
    for (engine::Transform* child : content->children()) {
      if (!child->gameObject()->activeSelf()) continue;
      const engine::Rect own = child->gameObject()->GetComponent<engine::RectTransform>()->rect();
      placed.push_back({child->localPosition().x + own.x, child->localPosition().y + own.y, own.width, own.height});
    }
    ASSERT_EQ(placed.size(), static_cast<size_t>(entries));
    constexpr float kSlack = 0.01f;
    for (size_t i = 0; i < placed.size(); ++i) {
      const engine::Rect& r = placed[i];
      EXPECT_GT(r.height, 0) << i;
      EXPECT_TRUE(r.x >= list.x - kSlack && r.max().x <= list.max().x + kSlack && r.y >= list.y - kSlack &&
                  r.max().y <= list.max().y + kSlack)
          << "entry " << i << " lies outside the list";
      if (i > 0) {
        EXPECT_LT(r.max().y, placed[i - 1].y) << "entry " << i << " overlaps the one above";
      }
    }
    const float above = list.max().y - placed.front().max().y, below = placed.back().y - list.y;
    EXPECT_GT(above, 0);
    EXPECT_LT(above, placed.front().height) << "the list is longer than its entries need";
    EXPECT_NEAR(above, below, kSlack);
    auto* view = content->parent()->gameObject()->GetComponent<engine::RectTransform>();
    EXPECT_TRUE(view->ContainsWorldPoint(content->GetChild(0)->position().xy())) << "the first entry is out of view";
  }

  sr_test::PromoServer& server = sr_test::SharedPromoServer();
  std::filesystem::path folder;
};

TEST_F(PromoScenes, TheHomeScreenShowsThePromotionAndFillsItsPageWithoutATap) {
  Start("Home");
  engine::WebDownloads::Install(game_->world);
  EXPECT_EQ(ListedEntries(), 3);  // our own games, until the download is in
  ASSERT_TRUE(sr_test::PumpUntil(game_->world, [] { return PromoWindowShown() && ListedEntries() == 5; }));
  EXPECT_TRUE(Find("Canvas/btnMoreGames")->activeSelf());
  EXPECT_FALSE(engine::Debug::Contains("no animator", engine::LogLevel::Warning));

  engine::SceneManager::LoadScene("Map");
  ASSERT_TRUE(WaitForScene("Map"));
  // From the store, no download; each stored icon is decoded on the picture
  // worker, which runs on the wall clock, not the game's.
  EXPECT_TRUE(sr_test::PumpUntil(game_->world, [] { return ListedEntries() == 5; }, 10)) << ListedEntries();
  EXPECT_EQ(Find("Canvas/CrossPromoCanvas"), nullptr);
  EXPECT_EQ(engine::WebDownloads::Pending(), 0u);
}

// The page fills while its panel is closed, from the download on the home
// screen and from the store on the map; opening the panel shows the list
// laid out.
TEST_F(PromoScenes, TheMoreGamesPanelOpenedAfterTheListFilledShowsEveryEntryInItsPlace) {
  Start("Home");
  engine::WebDownloads::Install(game_->world);
  ASSERT_TRUE(sr_test::PumpUntil(game_->world, [] { return PromoWindowShown() && ListedEntries() == 5; }));
  EXPECT_FALSE(Open("PopUpCrossPromotion"));
  Back();  // the promotion window
  ASSERT_TRUE(WaitFor([] { return !PromoWindowShown() && !Blocked(); }));
  Tap("Canvas/btnMoreGames");
  Wait(0.6f);
  ExpectListLaidOut(5);

  engine::SceneManager::LoadScene("Map");
  ASSERT_TRUE(WaitForScene("Map"));
  ASSERT_TRUE(sr_test::PumpUntil(game_->world, [] { return ListedEntries() == 5; }, 10)) << ListedEntries();
  Tap("Canvas/btnMoreGames");
  Wait(0.6f);
  ExpectListLaidOut(5);
}

// The window is a pop-up like the others: the back key closes it (and not
// the home screen's own back action), and its close button takes its back
// entry with it, so the next press is the home screen's again.
TEST_F(PromoScenes, TheBackKeyOrTheCloseButtonClosesThePromotionWindow) {
  Start("Home");
  engine::WebDownloads::Install(game_->world);
  ASSERT_TRUE(sr_test::PumpUntil(game_->world, [] { return PromoWindowShown(); }));
  EXPECT_EQ(StackTop(), "ClosePopUpMenuEsc*CrossPromoWindow");
  Back();
  Wait(0.5f);
  EXPECT_FALSE(PromoWindowShown());
  EXPECT_EQ(StackTop(), "ExitGame");

  Find("Canvas/CrossPromoCanvas")->transform()->Find("CrossPromoWindow")->gameObject()->SetActive(true);
  Wait(2.5f);  // past the back key's lock
  Tap("Canvas/CrossPromoCanvas/CrossPromoWindow/Body/btnClose");
  Wait(0.5f);
  EXPECT_FALSE(PromoWindowShown());
  EXPECT_EQ(StackTop(), "ExitGame");
}

}  // namespace
