#include "platform/ads/TestAdNetworkOverlay.h"

#include <cmath>
#include <functional>
#include <string>

#include "platform/ads/TestAdNetworkScreen.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine::ads {
namespace {

// A strip in the middle of the top edge, where the game's HUD keeps room for
// a banner; as tall as a real banner on a landscape phone.
constexpr float kBannerHeight = 56;  // canvas units of the 720-unit-tall canvas
constexpr float kBannerHalfWidth = 300;
constexpr Color kBannerColor{0.16f, 0.42f, 0.82f, 1};
constexpr Color kPageColor{0.09f, 0.1f, 0.14f, 0.97f};
constexpr Color kBadgeColor{1.0f, 0.8f, 0.15f, 1};
constexpr Color kButtonColor{0.95f, 0.95f, 0.95f, 1};
constexpr Color kInk{0.1f, 0.1f, 0.12f, 1};

GameObject* UiObject(const std::string& name, GameObject* parent, Vector2 anchorMin, Vector2 anchorMax,
                     Vector2 offsetMin = {0, 0}, Vector2 offsetMax = {0, 0}) {
  GameObject* object = GameObject::Create(name, parent ? parent->transform() : nullptr);
  auto* rect = object->AddComponent<RectTransform>();
  rect->SetAnchorMin(anchorMin);
  rect->SetAnchorMax(anchorMax);
  rect->SetOffsetMin(offsetMin);
  rect->SetOffsetMax(offsetMax);
  return object;
}

Text* Label(GameObject* parent, const std::string& name, const std::string& text, float size, Color color,
            Vector2 anchorMin = {0, 0}, Vector2 anchorMax = {1, 1}) {
  auto* label = UiObject(name, parent, anchorMin, anchorMax)->AddComponent<Text>();
  label->text = text;
  label->fontSize = size;
  label->alignment = TextAlign::MiddleCenter;
  label->bestFit = true;
  label->color = color;
  label->raycastTarget = false;  // taps go to the button or page under it
  return label;
}

GameObject* PressButton(GameObject* parent, const std::string& name, const std::string& caption, Vector2 anchor,
                        Vector2 offsetMin, Vector2 offsetMax, std::function<void()> press) {
  GameObject* object = UiObject(name, parent, anchor, anchor, offsetMin, offsetMax);
  object->AddComponent<Image>()->color = kButtonColor;
  object->AddComponent<Button>()->onClick.AddListener(std::move(press));
  Label(object, "Caption", caption, 28, kInk)->bold = true;
  return object;
}

// The overlay's object tree, made once, shown and filled from the screen's
// state every frame. Buttons press through TestAdNetworkScreen, so nothing
// here points at an advert.
class TestAdOverlayView : public Behaviour {
 public:
  static inline TestAdOverlayView* current = nullptr;

  TestAdOverlayView() { current = this; }
  ~TestAdOverlayView() override {
    if (current == this) current = nullptr;
  }

  void Awake() override {
    GameObject* root = gameObject();
    banner_ = UiObject("TestAdBanner", root, {0.5f, 1}, {0.5f, 1}, {-kBannerHalfWidth, -kBannerHeight},
                       {kBannerHalfWidth, 0});
    banner_->AddComponent<Image>()->color = kBannerColor;
    banner_->AddComponent<Button>()->onClick.AddListener([] {
      if (TestAdNetworkCreative* b = TestAdNetworkScreen::Banner()) b->PressAd();
    });
    Label(banner_, "Text", "Test ad  -  banner of the local test network", 22, Color::White());

    page_ = UiObject("TestAdPage", root, {0, 0}, {1, 1});
    page_->AddComponent<Image>()->color = kPageColor;
    page_->AddComponent<Button>()->onClick.AddListener([] { TestAdNetworkScreen::PressAd(); });
    GameObject* badge = UiObject("Badge", page_, {0.5f, 1}, {0.5f, 1}, {-140, -130}, {140, -50});
    badge->AddComponent<Image>()->color = kBadgeColor;
    badge->GetComponent<Image>()->raycastTarget = false;
    Label(badge, "Text", "Test ad", 48, kInk)->bold = true;
    title_ = Label(page_, "Title", "", 44, Color::White(), {0.1f, 0.5f}, {0.9f, 0.7f});
    Label(page_, "Note", "An advert of the local test network. Nothing here is for sale.", 26,
          Color{0.8f, 0.8f, 0.85f, 1}, {0.1f, 0.38f}, {0.9f, 0.48f});
    countdown_ = Label(page_, "Countdown", "", 34, kBadgeColor, {0.2f, 0.2f}, {0.8f, 0.3f});
    skip_ = PressButton(page_, "TestAdSkip", "Skip", {1, 0}, {-220, 40}, {-40, 120},
                        [] { TestAdNetworkScreen::PressSkip(); });
    close_ = PressButton(page_, "TestAdClose", "Close  X", {1, 1}, {-220, -120}, {-40, -40},
                         [] { TestAdNetworkScreen::PressClose(); });
    Sync();
  }

  void LateUpdate() override { Sync(); }
  // A full-screen advert plays (its countdown runs) for as long as it is up;
  // otherwise only a banner that came or went since the last Sync needs one.
  [[nodiscard]] NextStep NextUpdateDue() const override {
    if (TestAdNetworkScreen::Top() || page_->activeSelf()) return NextStep::Now();
    return banner_->activeSelf() == (TestAdNetworkScreen::Banner() != nullptr) ? NextStep::UntilEvent() : NextStep::Now();
  }

 private:
  void Sync() {
    banner_->SetActive(TestAdNetworkScreen::Banner() != nullptr);
    TestAdNetworkCreative* top = TestAdNetworkScreen::Top();
    page_->SetActive(top != nullptr);
    if (!top) return;
    title_->text = top->Title();
    const float left = top->SecondsLeft();
    countdown_->text = left > 0 ? "Reward in " + std::to_string(static_cast<int>(std::ceil(left))) + " s" : "";
    skip_->SetActive(top->CanSkip());
    close_->SetActive(top->CanClose());
  }

  GameObject* banner_ = nullptr;
  GameObject* page_ = nullptr;
  Text* title_ = nullptr;
  Text* countdown_ = nullptr;
  GameObject* skip_ = nullptr;
  GameObject* close_ = nullptr;
};

}  // namespace

void TestAdNetworkOverlay::Ensure() {
  if (TestAdOverlayView::current || !World::HasCurrent()) return;
  BuildScope build;  // the view wakes once its canvas is set up
  GameObject* root = GameObject::Create("TestAdOverlay");
  GameObject::DontDestroyOnLoad(root);
  auto* canvas = root->AddComponent<Canvas>();
  canvas->SetSortingLayerName("Overlay");
  root->AddComponent<TestAdOverlayView>();
}

}  // namespace engine::ads
