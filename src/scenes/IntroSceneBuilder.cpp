/*
 * Builds the opening scene and the one animation that drives it. Build lays out two transparent
 * groups, the studio logo and the game title, and an Animator on the canvas fades and scales them
 * by name. The clip's closing event calls IntroLoading on the same canvas, which moves the game
 * on. The controller is made once and shared by later builds.
 */
#include "scenes/IntroSceneBuilder.h"

#include <memory>

#include "frontend/IntroLoading.h"
#include "platform/anim/AnimatedProperties.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/FrontEndParts.h"
#include "scenes/SurvivingObjects.h"
#include "scenes/UiFactory.h"

using engine::AnimationCurve;
using engine::GameObject;

namespace {

constexpr engine::Color kNight{0.2f, 0.11f, 0.34f, 1};
constexpr engine::Color kSoftInk{0.93f, 0.88f, 1, 1};

void EnsureAlphaProperty() {
  // The property table outlives a single call, so an existing "alpha" is kept rather than
  // registered again.
  if (engine::AnimatedProperties::Find("alpha")) return;
  engine::AnimatedProperties::Register("alpha", [](GameObject* object, float value) {
    // An object without a CanvasGroup is passed over silently, which is why Group gives one to
    // both animated objects.
    if (auto* group = object->GetComponent<engine::CanvasGroup>()) group->alpha = value;
  });
}

// The logo pops in, rests, fades; the title rises in after it and stays
// until the splash takes over.
std::shared_ptr<const engine::AnimatorController> IntroController() {
  static std::shared_ptr<const engine::AnimatorController> made;
  if (made) return made;
  // The curves below name "alpha", so the property must exist before the controller is made.
  EnsureAlphaProperty();
  engine::AnimationClip clip;
  clip.name = "Intro";
  // "Studio" and "Title" must match the group names in Build. The logo is gone at 1.3 s and the
  // title starts to show at 1.15 s, so they cross for 0.15 s. Each scale passes its resting size
  // briefly, the logo reaching 1.08 at 0.4 s before it settles at 1.
  clip.curves = {
      AnimationCurve{"Studio", "alpha", {{0, 0}, {0.35f, 1}, {1.0f, 1}, {1.3f, 0}}},
      AnimationCurve{"Studio", "scale", {{0, 0.6f}, {0.4f, 1.08f}, {0.55f, 1}, {1.3f, 1.04f}}},
      AnimationCurve{"Title", "alpha", {{0, 0}, {1.15f, 0}, {1.55f, 1}}},
      AnimationCurve{"Title", "scale", {{0, 0.85f}, {1.15f, 0.85f}, {1.6f, 1.03f}, {1.8f, 1}}},
  };
  // The last key is at 1.8 s, so the title rests for half a second before this fires. The event
  // text is the name IntroLoading answers to, so the two must be spelled alike.
  clip.events = {{IntroSceneBuilder::kSeconds, "LoadSpashScreen", {}}};
  engine::AnimatorControllerDef def;
  def.name = "Intro";
  def.states = {{"Intro", clip, 1, false}};
  made = engine::AnimatorController::Make(std::move(def));
  return made;
}

GameObject* Group(engine::Transform* parent, const char* name) {
  GameObject* group = UiFactory::Stretched(parent, name)->gameObject();
  // Starting at 0 matches the first alpha keys, so neither group flashes up before the animation
  // sets it.
  group->AddComponent<engine::CanvasGroup>()->alpha = 0;
  return group;
}

}  // namespace

void IntroSceneBuilder::Build() {
  SurvivingObjects::EnsureCreated();
  FrontEndParts::MainCamera();
  GameObject* canvas = UiFactory::RootCanvas("Canvas", "TOOL", 0);
  engine::Transform* root = canvas->transform();
  UiFactory::AddImage(UiFactory::Stretched(root, "Background")->gameObject(), "", kNight)->raycastTarget = false;

  GameObject* studio = Group(root, "Studio");
  UiFactory::AddImage(UiFactory::Centred(studio->transform(), "Logo", {0, 50}, {220, 220})->gameObject(),
                      "StudioLogo")->raycastTarget = false;
  UiFactory::AddText(UiFactory::Centred(studio->transform(), "StudioName", {0, -110}, {700, 64})->gameObject(),
                     "Little Broom Games", 48, engine::TextAlign::MiddleCenter, kSoftInk);

  GameObject* title = Group(root, "Title");
  FrontEndParts::TitleArt(title->transform(), {0.5f, 0.5f}, {0, 20}, 110);
  UiFactory::AddText(UiFactory::Centred(title->transform(), "Tagline", {0, -120}, {800, 48})->gameObject(),
                     "Tidy up, one room at a time", 36, engine::TextAlign::MiddleCenter, kSoftInk, false);

  // Both components go on the canvas: the groups are its direct children, so the curve paths start
  // there, and the clip's event finds IntroLoading on the animated object.
  canvas->AddComponent<IntroLoading>();
  canvas->AddComponent<engine::Animator>()->SetController(IntroController());
}
