// The promotion in the real front end: a start with a promotion server
// reaches the home screen, which opens the cross-promotion pop-up and fills
// its More games page by itself; the map fills its page from the store.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "net/PromoServer.h"
#include "platform/net/UrlOpener.h"
#include "platform/net/WebRequest.h"
#include "platform/storage/DataFolder.h"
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

  // The entries a scene's More games list shows.
  static int ListedEntries() {
    engine::GameObject* popUps = Find("Canvas/PopUps");
    engine::Transform* content =
        popUps ? popUps->transform()->Find("PopUpCrossPromotion/AnimationHolder/Body/MoreAppsHolder/Viewport/Content")
               : nullptr;
    if (content == nullptr) return -1;
    int active = 0;
    for (int i = 0; i < content->childCount(); ++i) active += content->GetChild(i)->gameObject()->activeSelf();
    return active;
  }
  static bool PromoWindowShown() {
    engine::GameObject* layer = Find("Canvas/CrossPromoCanvas");
    return layer != nullptr && layer->transform()->Find("CrossPromoWindow")->gameObject()->activeSelf();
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

  engine::SceneManager::LoadScene("Map");
  ASSERT_TRUE(WaitForScene("Map"));
  Wait(0.2f);
  EXPECT_EQ(ListedEntries(), 5);  // from the store, no download
  EXPECT_EQ(Find("Canvas/CrossPromoCanvas"), nullptr);
  EXPECT_EQ(engine::WebDownloads::Pending(), 0u);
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
