// A small scene of our own through the real SDL backend: a sprite, a title
// text, a button that answers a click (pushed as SDL mouse events, so it
// goes through the backend's event pump, the input queue and the event
// system) with its sound, a colour change and a particle burst. Checked on
// the captured pixels; the final frame is also written to
// <build>/tests/window_scene.png for a look by eye.
#include <gtest/gtest.h>

#include "WindowTestSupport.h"
#include "platform/audio/AudioSourceComponent.h"
#include "frontend/sounds/GameSounds.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/GameObject.h"
#include "platform/fx/ParticleEmitter.h"
#include "platform/input/EventSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace engine;
using window_test::Count;
using window_test::CountNear;
using window_test::Near;

namespace {

const Color kRed{0xe0 / 255.0f, 0x20 / 255.0f, 0x20 / 255.0f, 1};
const Color kButton{0.55f, 0.75f, 1, 1};
const Color kClicked{0.3f, 0.8f, 0.4f, 1};
const Color kSpark{1, 0.85f, 0.1f, 1};

RectTransform* UiRect(GameObject* parent, const std::string& name, Vector2 at, Vector2 size) {
  GameObject* o = GameObject::Create(name, parent->transform());
  auto* rt = o->AddComponent<RectTransform>();
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(at);
  return rt;
}

struct Scene {
  SpriteRenderer* cup = nullptr;
  Image* button = nullptr;
  Button* press = nullptr;
  AudioSourceComponent* sound = nullptr;
  ParticleEmitter* burst = nullptr;
  int clicks = 0;
};

// Canvas units are pixels of the 1280 x 720 window; world units 72 px.
void Build(Scene& s) {
  GameObject* eye = GameObject::Create("Main Camera");
  eye->tag = "MainCamera";
  eye->transform()->SetPosition({0, 0, -10});
  eye->AddComponent<Camera>();

  GameObject* cup = GameObject::Create("Cup");
  cup->transform()->SetPosition({-4, 2, 0});  // pixel (352, 216)
  s.cup = cup->AddComponent<SpriteRenderer>();
  s.cup->sprite = Sprite::FromArt("RedSquare", 1.28f);

  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<RectTransform>();
  canvas->AddComponent<Canvas>();
  auto* title = UiRect(canvas, "Title", {0, 250}, {600, 80})->gameObject()->AddComponent<Text>();  // y 110
  title->text = "Sparkle Rooms";
  title->fontSize = 48;
  title->alignment = TextAlign::MiddleCenter;
  title->color = {0.25f, 0.15f, 0.35f, 1};

  GameObject* play = UiRect(canvas, "Play", {300, -150}, {240, 90})->gameObject();  // centre (940, 510)
  s.button = play->AddComponent<Image>();
  s.button->color = kButton;
  s.press = play->AddComponent<Button>();
  s.sound = play->AddComponent<AudioSourceComponent>();
  GameSounds::Register();
  s.sound->SetClip(SoundSynth::Make("ButtonClick"));

  GameObject* sparks = GameObject::Create("Sparks");
  sparks->transform()->SetPosition({3, 2, 0});  // pixel (856, 216)
  s.burst = sparks->AddComponent<ParticleEmitter>();
  s.burst->settings.loop = false;
  s.burst->settings.rateOverTime = 0;
  s.burst->settings.burstCount = 40;
  s.burst->settings.maxParticles = 40;
  s.burst->settings.startSpeedMin = 1;
  s.burst->settings.startSpeedMax = 2;
  s.burst->settings.startSizeMin = s.burst->settings.startSizeMax = 0.15f;
  s.burst->settings.startColor = kSpark;
  s.burst->settings.endColor = kSpark;

  s.press->onClick.AddListener([&s] {
    ++s.clicks;
    s.sound->Play();
    s.button->color = kClicked;
    s.burst->Play();
  });
}

}  // namespace

class WindowScene : public window_test::WindowTest {};

TEST_F(WindowScene, AClickThroughTheEventPumpPressesTheButtonPlaysItsSoundAndBursts) {
  World world;
  EventSystem::Install(world);
  LayoutSystem::Install(world);
  Scene s;
  Build(s);
  Frames(world, 3);

  CapturedImage shot = Shot(world);
  EXPECT_EQ(CountNear(shot, 352 - 40, 216 - 40, 352 + 40, 216 + 40, kRed), 80 * 80);  // the 92 px sprite
  const auto dark = [](const Color& c) { return c.r + c.g + c.b < 1.2f; };
  const int title = Count(shot, 340, 70, 940, 150, dark);
  EXPECT_GT(title, 1500);  // letters 48 px tall across the title
  EXPECT_TRUE(Near(shot.At(940, 510), kButton, 0.03f));
  EXPECT_EQ(CountNear(shot, 756, 116, 956, 316, kSpark), 0);

  window_test::PushMouseButton(true, 940, 510);
  Frames(world);
  EXPECT_TRUE(s.press->isPressed());
  shot = Shot(world);
  const Color held{kButton.r * 0.78f, kButton.g * 0.78f, kButton.b * 0.78f, 1};
  EXPECT_TRUE(Near(shot.At(940, 510), held, 0.03f));  // the pressed tint shows
  EXPECT_EQ(s.clicks, 0);

  window_test::PushMouseButton(false, 940, 510);
  Frames(world);
  EXPECT_EQ(s.clicks, 1);
  EXPECT_TRUE(s.sound->isPlaying());
  Frames(world, 10);
  shot = Shot(world);
  EXPECT_TRUE(Near(shot.At(940, 510), kClicked, 0.03f));
  EXPECT_GT(CountNear(shot, 756, 116, 956, 316, kSpark, 0.15f), 100);  // sparks around (856, 216)
  EXPECT_EQ(CountNear(shot, 352 - 40, 216 - 40, 352 + 40, 216 + 40, kRed), 80 * 80);

  const std::filesystem::path file = std::filesystem::path(SR_BINARY_DIR) / "tests" / "window_scene.png";
  EXPECT_TRUE(video.SavePng(shot, file));
}

TEST_F(WindowScene, TouchesPressButtonsOnceAndSdlsMadeUpMouseEventsAreIgnored) {
  World world;
  EventSystem::Install(world);
  LayoutSystem::Install(world);
  Scene s;
  Build(s);
  Frames(world, 2);
  const float x = 940.0f / 1280, y = 510.0f / 720;
  window_test::PushFinger(SDL_FINGERDOWN, 77, x, y);
  window_test::PushMouseButton(true, 940, 510, SDL_TOUCH_MOUSEID);  // what SDL adds for the same touch
  Frames(world);
  EXPECT_TRUE(s.press->isPressed());
  window_test::PushFinger(SDL_FINGERUP, 77, x, y);
  window_test::PushMouseButton(false, 940, 510, SDL_TOUCH_MOUSEID);
  Frames(world);
  EXPECT_EQ(s.clicks, 1);
  // A touch that comes down outside and is lifted on the button is no tap.
  window_test::PushFinger(SDL_FINGERDOWN, 78, 0.1f, 0.1f);
  Frames(world);
  window_test::PushFinger(SDL_FINGERUP, 78, x, y);
  Frames(world);
  EXPECT_EQ(s.clicks, 1);
}
