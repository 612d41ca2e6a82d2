/*
 * Builds front-end UI as small trees of game objects through UiFactory and hands back the object
 * or component a caller may go on to wire up. Nothing is stored between calls, so the scene
 * builders decide the order, and what they pass as root or parent owns the result. Purely
 * decorative images have raycastTarget switched off, which leaves touches to the plate or button
 * beneath. The pop-up helpers need a PopUpFrame that has already been made, since they hang their
 * objects under its body and measure from its size.
 */
#include "scenes/FrontEndParts.h"

#include "platform/render/Camera.h"
#include "platform/render/SpriteCatalog.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/RoomStyle.h"
#include "scenes/UiFactory.h"

using engine::GameObject;
using engine::Vector2;

namespace {

// An alpha of 0.62 leaves 38 per cent of the room picture showing through.
constexpr engine::Color kTint{0.3f, 0.17f, 0.5f, 0.62f};
constexpr engine::Color kGold{1, 0.85f, 0.3f, 1};

}  // namespace

GameObject* FrontEndParts::MainCamera() {
  GameObject* camera = GameObject::Create("Main Camera");
  // The help pop-up's close button finds the camera by this tag before it sends its message;
  // without the tag that tap would do nothing.
  camera->tag = "MainCamera";
  camera->transform()->SetPosition({0, 0, -100});
  camera->AddComponent<engine::Camera>();
  return camera;
}

void FrontEndParts::Backdrop(engine::Transform* root, int room) {
  // The plain colour sits on the parent, with the picture and then the tint as its children, so
  // the screen has a base colour beneath the picture.
  GameObject* back = UiFactory::Stretched(root, "Background")->gameObject();
  auto* plain = UiFactory::AddImage(back, "", RoomStyle::kHeader);
  plain->raycastTarget = false;
  GameObject* picture = UiFactory::Stretched(back->transform(), "Picture")->gameObject();
  auto* image = picture->AddComponent<engine::Image>();
  // Room 1 asks for "BGCompressed/Room1", a key that GameSetup::Register enters for rooms 1 to 8,
  // so registration has to come before the scene is built.
  image->sprite = engine::SpriteCatalog::Load("BGCompressed/Room" + std::to_string(room));
  image->raycastTarget = false;
  UiFactory::AddImage(UiFactory::Stretched(back->transform(), "Tint")->gameObject(), "", kTint)->raycastTarget = false;
}

GameObject* FrontEndParts::TitleArt(engine::Transform* parent, Vector2 anchor, Vector2 offset, float height) {
  // The measures below are multiples of height, apart from the underline's thickness. At height
  // 104 the title box is 936 by 166.4.
  const Vector2 size{height * 9, height * 1.6f};
  GameObject* title = UiFactory::Pinned(parent, "TitleArt", anchor, offset, size)->gameObject();
  GameObject* name = UiFactory::Centred(title->transform(), "GameName", {0, 0}, {height * 7, height * 1.3f})
                         ->gameObject();
  UiFactory::AddText(name, "Sparkle Rooms", height, engine::TextAlign::MiddleCenter, RoomStyle::kWhite);
  // At height 104 a sparkle's centre is 426.4 from the middle and its inner edge 369.2, just clear
  // of the name box, which ends at 364. The outer edge, at 483.6, reaches a little past the title
  // box's 468.
  const float side = height * 4.1f;
  UiFactory::AddImage(UiFactory::Centred(title->transform(), "SparkleLeft", {-side, height * 0.15f},
                                         {height * 1.1f, height * 1.1f})->gameObject(), "Sparkles")
      ->raycastTarget = false;
  UiFactory::AddImage(UiFactory::Centred(title->transform(), "SparkleRight", {side, height * 0.15f},
                                         {height * 1.1f, height * 1.1f})->gameObject(), "Sparkles")
      ->raycastTarget = false;
  // The line's centre is 0.72 heights down and the name box ends at 0.65. As the thickness stays
  // at 6, the two keep apart while height is above about 43.
  GameObject* line = UiFactory::Centred(title->transform(), "Underline", {0, -height * 0.72f}, {height * 5, 6})
                         ->gameObject();
  UiFactory::AddImage(line, "", kGold)->raycastTarget = false;
  return title;
}

engine::Button* FrontEndParts::RoundButton(engine::Transform* parent, const std::string& name, const std::string& art,
                                           Vector2 anchor, Vector2 offset, GameObject* target,
                                           const std::string& message, float size) {
  GameObject* object = UiFactory::Pinned(parent, name, anchor, offset, {size, size})->gameObject();
  // The plate is on the button's own object and remains the touch target, so the whole square
  // takes the tap and not just the icon.
  UiFactory::AddImage(object, "RoundPlate", RoomStyle::kWhite);
  // A 96 unit button gets an icon of about 59.5. HomeSceneBuilder looks this child up by the name
  // "Icon" to reach the sound button's image.
  GameObject* icon = UiFactory::Centred(object->transform(), "Icon", {0, 0}, {size * 0.62f, size * 0.62f})
                         ->gameObject();
  UiFactory::AddImage(icon, art)->raycastTarget = false;
  return UiFactory::AddButton(object, target, message);
}

engine::CanvasGroup* FrontEndParts::BlockAll(engine::Transform* root) {
  GameObject* blocker = UiFactory::NestedCanvas(root, "BlockAll", "Blocker", 0);
  UiFactory::AddImage(blocker, "", engine::Color::Clear());  // takes every touch while the group lets it
  auto* group = blocker->AddComponent<engine::CanvasGroup>();
  // The clear image stretches over the menus, so the group has to start with raycasts off or the
  // screen would take no input. Whoever wants to block input turns this flag on.
  group->blocksRaycasts = false;
  return group;
}

engine::Button* FrontEndParts::PopUpButton(const PopUpFrame& popUp, const std::string& name, const std::string& caption,
                                           float x, float width, engine::Color plate, GameObject* target,
                                           const std::string& message) {
  // y counts from the body's centre. A body 420 high gives -210 + 62 = -148, so the 72 high button
  // spans -184 to -112 and stays 26 above the bottom edge.
  return UiFactory::CaptionButton(popUp.body->transform(), name, caption, {x, -popUp.bodySize.y * 0.5f + 62},
                                  {width, kPopUpButtonH}, plate, target, message);
}

engine::Button* FrontEndParts::PopUpButton(const PopUpFrame& popUp, const std::string& name, const std::string& caption,
                                           float x, float width, engine::Color plate, std::function<void()> onClick) {
  // Same place and size as the overload above, but the tap runs a callback instead of sending a
  // message. The callback runs after this call has returned, so it must not capture the caller's
  // locals by reference.
  const Vector2 size{width, kPopUpButtonH};
  GameObject* object =
      UiFactory::Centred(popUp.body->transform(), name, {x, -popUp.bodySize.y * 0.5f + 62}, size)->gameObject();
  UiFactory::AddImage(object, "", plate);
  UiFactory::AddText(UiFactory::Stretched(object->transform(), "Text")->gameObject(), caption, size.y * 0.5f);
  return UiFactory::AddButton(object, std::move(onClick));
}

void FrontEndParts::PopUpMessage(const PopUpFrame& popUp, const std::string& text, Vector2 offset, Vector2 size) {
  // offset and size apply to this holder alone; the two objects inside stretch to fill it, so
  // moving or resizing the holder carries the text along.
  GameObject* content = UiFactory::Centred(popUp.body->transform(), "ContentHolder", offset, size)->gameObject();
  GameObject* textBg = UiFactory::Stretched(content->transform(), "TextBG")->gameObject();
  GameObject* message = UiFactory::Stretched(textBg->transform(), "TextMessage")->gameObject();
  UiFactory::AddText(message, text, 36, engine::TextAlign::MiddleCenter, RoomStyle::kInk, false);
}
