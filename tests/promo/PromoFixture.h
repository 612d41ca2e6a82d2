// PromoFixture: a world with downloads, the game's picture decoder, a
// scratch data folder, a recording URL opener and the promotion's run state
// reset, plus the real promotion server (tools/promo-server.mjs). Scenes "CrossPromoScene" and
// "MoreAppsScene" hold the real pop-up and page builders; loading one
// again is the next scene load of the same run, NewRun() the next run.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/sdl/SdlPictureDecoder.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/net/StoreLink.h"
#include "platform/net/UrlOpener.h"
#include "platform/net/WebRequest.h"
#include "platform/render/PictureDecoding.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "promo/CrossPromo/CrossPromoController.h"
#include "promo/MoreAppsHandler.h"
#include "promo/MoreAppsPage/MoreAppsScrollController.h"
#include "promo/PromoAddresses.h"
#include "scenes/PromoBuilders.h"
#include "scenes/UiFactory.h"
#include "support/LogCapture.h"
#include "support/PromoServer.h"
#include "support/game/GameWorld.h"

namespace sr_test {

class PromoFixture : public ::testing::Test {
 protected:
  sr_test::LogCapture logCapture;
  void SetUp() override {
    ASSERT_TRUE(server.running()) << "tools/promo-server.mjs did not start";
    std::string pattern = (std::filesystem::temp_directory_path() / "sr-promo-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    engine::DataFolder::Init(folder);
    engine::Settings::OpenInMemory();
    auto recorder = std::make_unique<engine::RecordingUrlOpener>();
    opened = recorder.get();
    engine::SetUrlOpener(std::move(recorder));
    engine::WebDownloads::Install(engine.world);
    engine::InstallSdlPictureDecoder();  // as the game does: pictures are decoded in full before they are cached
    NewRun("");
    engine::SceneManager::RegisterScene("CrossPromoScene", [] {
      AddCrossPromoPopUp(*UiFactory::RootCanvas("Canvas", "PopUp", 0));
    });
    engine::SceneManager::RegisterScene("MoreAppsScene", [] { AddMoreAppsPage(*UiFactory::RootCanvas("Canvas", "PopUp", 0)); });
  }
  // The more-apps page in its closed panel, with the button that opens it.
  static void AddMoreAppsPage(engine::GameObject& canvas) {
    engine::GameObject* popUps = UiFactory::Stretched(canvas.transform(), "PopUps")->gameObject();
    engine::GameObject* panel = UiFactory::Stretched(popUps->transform(), "PopUpCrossPromotion")->gameObject();
    engine::GameObject* body = UiFactory::Stretched(
        UiFactory::Stretched(panel->transform(), "AnimationHolder")->transform(), "Body")->gameObject();
    UiFactory::Stretched(body->transform(), "ContentHolder");
    panel->SetActive(false);
    engine::Button* open = UiFactory::IconButton(canvas.transform(), "btnMoreApps", "MoreApps", {0, 1}, {40, -40},
                                                 {60, 60}, nullptr, "");
    FillMoreAppsPanel(*panel, open)->logOn = true;
  }
  void TearDown() override {
    engine::PictureDecoding::SetDecoder({});
    engine::WebDownloads::CancelAll();
    engine::SetUrlOpener(nullptr);
    PromoAddresses::ResetForTests();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  // The next run of the game: run-long state forgotten, another server mode.
  void NewRun(const std::string& mode) {
    Kip::CrossPromo::CrossPromoController::AdShown = false;
    MoreAppsHandler::_updatesChecked = false;
    PromoAddresses::ResetForTests();
    // The https mode has a base address of its own; the other modes are passed to the server's
    // Base. The reset comes first so that it does not wipe the new address.
    PromoAddresses::SetRunBase(mode == "https" ? server.secureBase() : server.Base(mode));
    // The log is emptied so that later checks see only lines of the new run.
    engine::Debug::ClearLines();
  }

  // Loads the scene and steps until its promotion routines have ended.
  void LoadAndSettle(const std::string& scene) {
    engine::SceneManager::LoadScene(scene);
    // The routines need a step to start. Before it, Settled could find nothing running and report
    // true at once.
    engine.world.Step(1.0f / 60.0f);
    // A timeout fails the test but returns only from this helper, so the caller's checks still
    // run.
    ASSERT_TRUE(PumpUntil(engine.world, [this] { return Settled(); }, 20)) << "the promotion did not settle";
    for (int i = 0; i < 10; ++i) engine.world.Step(1.0f / 60.0f);  // layout, deferred destruction
  }

  [[nodiscard]] bool Settled() const {
    // A scene holds either the pop-up or the page, so a missing component counts as settled.
    if (auto* c = Controller(); c != nullptr && c->IsRunning("DownloadJsonDescriptor")) return false;
    // The page is busy while updateUI runs too; waiting for the download alone could end before
    // the list is rebuilt.
    if (auto* h = Handler(); h != nullptr && (h->IsRunning("DownloadJsonDescriptor") || h->IsRunning("updateUI")))
      return false;
    return true;
  }

  [[nodiscard]] static Kip::CrossPromo::CrossPromoController* Controller() {
    engine::GameObject* layer = engine::GameObject::Find("Canvas/CrossPromoCanvas");
    return layer != nullptr ? layer->GetComponent<Kip::CrossPromo::CrossPromoController>() : nullptr;
  }
  [[nodiscard]] static MoreAppsHandler* Handler() {
    engine::GameObject* page = engine::GameObject::Find("Canvas/PopUps/MoreAppsPage");
    return page != nullptr ? page->GetComponent<MoreAppsHandler>() : nullptr;
  }

  // The names the list shows, in order (entries being destroyed left out).
  [[nodiscard]] static std::vector<std::string> Entries() {
    std::vector<std::string> names;
    engine::GameObject* content = Content();
    if (content == nullptr) return names;
    for (int i = 0; i < content->transform()->childCount(); ++i) {
      engine::GameObject* entry = content->transform()->GetChild(i)->gameObject();
      // A destroyed entry stays among the children for a while, and counting it would mix old
      // names with new ones.
      if (entry->IsDestroyed()) continue;
      if (engine::Transform* name = entry->transform()->Find("AppName"))
        names.push_back(name->gameObject()->GetComponent<engine::Text>()->text);
    }
    return names;
  }
  // The index counts all children, including those being destroyed, so it agrees with Entries only
  // after the list has settled.
  [[nodiscard]] static engine::GameObject* Entry(int index) {
    return Content()->transform()->GetChild(index)->gameObject();
  }
  // The list's container, inside the closed (inactive) panel.
  [[nodiscard]] static engine::GameObject* Content() {
    engine::GameObject* popUps = engine::GameObject::Find("Canvas/PopUps");
    engine::Transform* content =
        popUps != nullptr ? popUps->transform()->Find("PopUpCrossPromotion/AnimationHolder/Body/MoreAppsView/Content")
                          : nullptr;
    return content != nullptr ? content->gameObject() : nullptr;
  }

  [[nodiscard]] std::string ReadCached(const std::string& name) const {
    // A missing file reads as an empty string; use Cached to tell it from an empty one. Binary
    // mode keeps the bytes comparable with Fetch.
    std::ifstream in(folder / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  [[nodiscard]] bool Cached(const std::string& name) const { return std::filesystem::exists(folder / name); }

  // The bytes the server answers for a path (mode prefix included).
  std::string Fetch(const std::string& url) {
    // The picture size limit applies to descriptors fetched this way as well.
    auto request = engine::WebDownloads::Get(url, engine::WebDownloads::kPictureBytes);
    // Waiting steps the same world as the scene, so the loaded scene moves on during a Fetch.
    EXPECT_TRUE(PumpUntil(engine.world, [&] { return request->isDone(); }, 10));
    return request->bytes();
  }

  // Logged accepts a part of a line, LoggedLine only the whole text; "CrossPromo" alone would
  // match nearly every pop-up message in the first.
  static bool Logged(const std::string& part, engine::LogLevel level) { return engine::Debug::Contains(part, level); }
  static bool LoggedLine(const std::string& text, engine::LogLevel level) {
    for (const engine::LogLine& line : engine::Debug::Lines())
      if (line.level == level && line.text == text) return true;
    return false;
  }

  PromoServer& server = SharedPromoServer();
  GameWorld engine;
  std::filesystem::path folder;
  engine::RecordingUrlOpener* opened = nullptr;
};

}  // namespace sr_test
