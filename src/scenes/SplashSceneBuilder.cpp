/*
 * Puts the splash screen together: the camera's behaviour first, then one canvas whose children
 * are added from back to front. The backdrop comes first, then the title art, the framed progress
 * bar and the caption. The bar is only prepared here; nothing in this code advances it.
 */
#include "scenes/SplashSceneBuilder.h"

#include "frontend/SplashScene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/FrontEndParts.h"
#include "scenes/RoomStyle.h"
#include "scenes/UiFactory.h"

using engine::GameObject;

namespace {

constexpr engine::Vector2 kBarSize{640, 36};
constexpr float kFrame = 8;
constexpr engine::Color kTrack{0.16f, 0.08f, 0.28f, 0.75f};

}  // namespace

void SplashSceneBuilder::Build() {
  FrontEndParts::MainCamera()->AddComponent<SplashScene>();
  GameObject* canvas = UiFactory::RootCanvas("Canvas", "TOOL", 0);
  engine::Transform* root = canvas->transform();
  FrontEndParts::Backdrop(root, FrontEndParts::kHomeBackdropRoom);
  FrontEndParts::TitleArt(root, {0.5f, 0.5f}, {0, 90}, 110);

  // The frame adds 8 units on each side of the bar, so it measures 656 x 52.
  GameObject* frame = UiFactory::Centred(root, "ProgressFrame", {0, -130},
                                         {kBarSize.x + kFrame * 2, kBarSize.y + kFrame * 2})->gameObject();
  UiFactory::AddImage(frame, "", kTrack)->raycastTarget = false;
  GameObject* bar = UiFactory::Centred(frame->transform(), "ProgressBar", {0, 0}, kBarSize)->gameObject();
  // A picture, not a plain colour: the fill cuts the picture's width.
  engine::Image* fill = UiFactory::AddImage(bar, "ProgressFill");
  // The picture has to stretch to the full 640 x 36, or the fill would not span the frame.
  fill->preserveAspect = false;
  fill->raycastTarget = false;
  fill->fillMethod = engine::FillMethod::Horizontal;
  fill->fillAmount = 0;
  UiFactory::AddText(UiFactory::Centred(root, "Loading", {0, -200}, {400, 44})->gameObject(), "Loading", 34,
                     engine::TextAlign::MiddleCenter, RoomStyle::kWhite, false);
}
