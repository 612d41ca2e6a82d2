// The help pop-up in a small home scene: its five cards drawn with art
// the game has, the step buttons and a swipe through the real input, and
// the close button reaching the home screen's controller.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frontend/MenuManager.h"
#include "frontend/ui/ScrollRectSnapController.h"
#include "platform/core/Behaviour.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/HomePopUps.h"
#include "support/game/PopUpTestScene.h"

using engine::GameObject;

namespace {

// Stands in for HomeScene: counts the close messages its help button sends.
class CloseRecorder : public engine::Behaviour {
 public:
  CloseRecorder() { OnMessage("btnCloseHelpClick", &CloseRecorder::Closed); }
  void Closed() { ++closes; }
  int closes = 0;
};

class HelpPopUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene.Load([this](GameObject& canvas) {
      GameObject* camera = GameObject::Create("Main Camera");
      camera->tag = "MainCamera";
      recorder = camera->AddComponent<CloseRecorder>();
      help = AddHelpPopUp(canvas);
    });
    scene.menus->ShowPopUpMenu(help);
    scene.Wait(0.5f);
    list = help->GetComponentInChildren<ScrollRectSnapController>();
    ASSERT_NE(list, nullptr);
  }
  [[nodiscard]] GameObject* Part(const std::string& path) const {
    return help->transform()->Find("AnimationHolder/Body/" + path)->gameObject();
  }
  [[nodiscard]] float ListX() const {
    return list->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition().x;
  }

  sr_test::PopUpTestScene scene;
  GameObject* help = nullptr;
  CloseRecorder* recorder = nullptr;
  ScrollRectSnapController* list = nullptr;
};

TEST_F(HelpPopUpTest, FiveCardsOneMoveEachDrawnWithArtTheGameHas) {
  ASSERT_EQ(list->listOfCharacters.size(), 5u);
  const std::filesystem::path art = std::filesystem::path(SR_BINARY_DIR) / "art";
  for (GameObject* card : list->listOfCharacters) {
    SCOPED_TRACE(card->name);
    EXPECT_FALSE(card->transform()->Find("Title")->gameObject()->GetComponent<engine::Text>()->text.empty());
    EXPECT_FALSE(card->transform()->Find("Caption")->gameObject()->GetComponent<engine::Text>()->text.empty());
    const auto pictures = card->transform()->Find("Picture")->gameObject()->GetComponentsInChildren<engine::Image>();
    EXPECT_GE(pictures.size(), 2u);
    for (const engine::Image* picture : pictures)
      EXPECT_TRUE(std::filesystem::exists(art / (picture->sprite.art + ".svg"))) << picture->sprite.art;
  }
  const std::string notice = Part("TextLicence")->GetComponent<engine::Text>()->text;
  EXPECT_NE(notice.find("Fluent Emoji Flat"), std::string::npos);
  EXPECT_NE(notice.find("MIT"), std::string::npos);
}

TEST_F(HelpPopUpTest, TheStepButtonsAndASwipeGoThroughTheCards) {
  EXPECT_EQ(list->currentCharacter, 0);
  scene.Tap(Part("btnForward"));
  scene.Wait(0.6f);
  EXPECT_EQ(list->currentCharacter, 1);
  EXPECT_FLOAT_EQ(ListX(), list->snapPositions[1]);
  scene.Tap(Part("btnBackward"));
  scene.Wait(0.6f);
  EXPECT_EQ(list->currentCharacter, 0);

  // A drag of most of a card to the left, let go: the list coasts, then the next card settles.
  scene.input.dragScreen({800, 380}, {420, 380}, 30);
  scene.Wait(3);
  EXPECT_EQ(list->currentCharacter, 1);
  EXPECT_FLOAT_EQ(ListX(), list->snapPositions[1]);
}

TEST_F(HelpPopUpTest, TheCloseButtonAsksTheHomeScreenToCloseIt) {
  scene.Tap(Part("HeaderHolder/btnCloseHelp"));
  EXPECT_EQ(recorder->closes, 1);
}

}  // namespace
