// RoomSceneBuilder, the HUD part: the "Canvas" with the MenuManager and,
// along the top edge, pause, the more-options menu and the time on the
// left, the task counter, the hint button and the sound switch on the
// right (the middle of the top edge, canvas x -300 to 300, stays free for
// the banner advert); the three tool slots down the left edge; the drag
// parent "ActiveTool", the "GLOW" highlight, the bin and the drag limit
// marker "TopLeftBorder". Everything is pinned to a screen edge, so wider
// and narrower screens keep the room's middle free.
#include <string>

#include "frontend/MenuManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Screen.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "room/GameTimer.h"
#include "room/Glow.h"
#include "room/RoomScene.h"
#include "room/TapPlacementCatcher.h"
#include "room/Tutorial.h"
#include "scenes/RoomAnimations.h"
#include "scenes/RoomSceneBuilder.h"
#include "scenes/RoomSceneParts.h"
#include "scenes/RoomStyle.h"
#include "scenes/UiFactory.h"

using engine::GameObject;
using engine::Vector2;

namespace {

constexpr Vector2 kTopLeft{0, 1}, kTopRight{1, 1}, kLeft{0, 0.5f}, kBottomRight{1, 0};
constexpr float kRowFromTop = 360 - RoomSceneBuilder::kHudRow;  // the top bar's centre below the top edge
constexpr Vector2 kSlotSize{90, 100};
constexpr float kSlotX = 45;                    // slot centres from the left edge
constexpr float kSlotY[3] = {165, 50, -65};      // slot centres from the middle of the left edge
constexpr float kBinSize = 86;
constexpr Vector2 kBinFromCorner{-65, 50};       // bin centre from the bottom-right corner
constexpr float kGlowSize = 110;

engine::Text* Label(engine::Transform* parent, const std::string& name, const std::string& text, Vector2 offset,
                    Vector2 size, engine::TextAlign align) {
  GameObject* object = UiFactory::Centred(parent, name, offset, size)->gameObject();
  return UiFactory::AddText(object, text, size.y * 0.8f, align);
}

GameObject* Plate(engine::Transform* parent, const std::string& name, Vector2 anchor, Vector2 offset, Vector2 size) {
  GameObject* plate = UiFactory::Pinned(parent, name, anchor, offset, size)->gameObject();
  UiFactory::AddImage(plate, "", RoomStyle::kPlate)->raycastTarget = false;
  return plate;
}

void Icon(engine::Transform* parent, const std::string& art, Vector2 offset, float size) {
  GameObject* icon = UiFactory::Centred(parent, art + "Icon", offset, {size, size})->gameObject();
  UiFactory::AddImage(icon, art)->raycastTarget = false;
}

}  // namespace

void RoomSceneBuilder::BuildHud(Parts& parts) {
  GameObject* hud = UiFactory::RootCanvas("Canvas", "TOOL", 0);
  parts.hud = hud;
  RoomScene& room = *parts.roomScene;
  room.menuManager = hud->AddComponent<MenuManager>();
  engine::Transform* root = hud->transform();
  const float icon = RoomStyle::kIcon;

  UiFactory::IconButton(root, "btnPause", "Pause", kTopLeft, {45, -kRowFromTop}, {icon, icon}, parts.camera,
                        "btnPauseClick");
  engine::Button* menu = UiFactory::IconButton(root, "btnMenu", "Menu", kTopLeft, {125, -kRowFromTop}, {icon, icon},
                                               parts.camera, "btnMenuClick");
  room.BtnMenuBG = menu->gameObject()->GetComponent<engine::Image>();

  GameObject* time = Plate(root, "TimeLeft", kTopLeft, {255, -kRowFromTop}, {150, 58});
  Icon(time->transform(), "Clock", {-50, 0}, 42);
  parts.timer->txtTimeLeft =
      Label(time->transform(), "txtTimeLeft", "", {20, 0}, {92, 46}, engine::TextAlign::MiddleCenter);
  parts.timer->txtTimeLeft->gameObject()->AddComponent<engine::Animator>()->SetController(RoomAnimations::TimeBlink());
  BuildMoreOptions(parts);  // after the time, so the open menu lies over it

  GameObject* tasks = Plate(root, "Tasks", kTopRight, {-250, -kRowFromTop}, {160, 58});
  Icon(tasks->transform(), "Star", {-55, 0}, 40);
  room.txtCompletedTasks =
      Label(tasks->transform(), "txtCompletedTasks", "0", {-6, 0}, {50, 46}, engine::TextAlign::MiddleRight);
  Label(tasks->transform(), "Slash", "/", {26, 0}, {14, 46}, engine::TextAlign::MiddleCenter);
  room.txtAllTasks = Label(tasks->transform(), "txtAllTasks", "0", {55, 0}, {44, 46}, engine::TextAlign::MiddleLeft);
  room.animTasks = tasks->AddComponent<engine::Animator>();
  room.animTasks->SetController(RoomAnimations::TaskCounter());

  room.btnHintsLeft = UiFactory::IconButton(root, "btnHints", "Hint", kTopRight, {-125, -kRowFromTop}, {icon, icon},
                                            parts.camera, "ShowHint");
  parts.tutorial->btnHints = room.btnHintsLeft;
  engine::Transform* hint = room.btnHintsLeft->transform();
  GameObject* badge = UiFactory::Pinned(hint, "imgHintsLeft", kTopRight, {-6, -8}, {32, 32})->gameObject();
  room.imgHintsLeft = UiFactory::AddImage(badge, "HintBadge3");
  room.imgHintsLeft->raycastTarget = false;
  room.imgHintsLeftOff = engine::Sprite::FromArt("Hint", engine::Sprite::kItemUnits);
  room.hintVideoBadge = engine::Sprite::FromArt("HintBadgeVideo", engine::Sprite::kItemUnits);
  for (int i = 0; i <= 3; ++i)
    room.hintsLeft.push_back(engine::Sprite::FromArt("HintBadge" + std::to_string(i), engine::Sprite::kItemUnits));
  // The badge pictures carry the digit; the count is kept as text as well
  // for what reads the HUD (the bot, tests), drawn clear over the badge.
  GameObject* count = UiFactory::Stretched(badge->transform(), "txtHintsLeft")->gameObject();
  room.txtHintsLeft = UiFactory::AddText(count, "3", 24, engine::TextAlign::MiddleCenter, engine::Color::Clear());
  parts.tutorial->F4Start = UiFactory::Centred(hint, "F4Start", {0, -6}, {0, 0})->gameObject();

  engine::Button* sound = UiFactory::IconButton(root, "btnSound", "SoundOn", kTopRight, {-45, -kRowFromTop},
                                                {icon, icon}, parts.camera, "btnSoundClick");
  room.BtnSoundIcon = sound->gameObject()->GetComponent<engine::Image>();
  room.SoundOn = engine::Sprite::FromArt("SoundOn", engine::Sprite::kItemUnits);
  room.SoundOff = engine::Sprite::FromArt("SoundOff", engine::Sprite::kItemUnits);

  // The drag limits of items: left of the tool slots' edge, below the top bar.
  UiFactory::Pinned(root, "TopLeftBorder", kTopLeft, {640 + kToolsRight, kHudBottom - 360}, {0, 0});
}

void RoomSceneBuilder::BuildMoreOptions(Parts& parts) {
  const float icon = 54;
  engine::RectTransform* row =
      UiFactory::Pinned(parts.hud->transform(), "MoreOptionsMenu", kTopLeft, {160, -kRowFromTop}, {180, 62});
  row->SetPivot({0, 0.5f});  // it unfolds to the right of its button
  row->transform()->SetLocalScale({0, 1, 1});
  UiFactory::AddImage(row->gameObject(), "", RoomStyle::kMenuPlate)->raycastTarget = false;
  UiFactory::IconButton(row->transform(), "btnHome", "Home", kLeft, {32, 0}, {icon, icon}, parts.camera,
                        "btnHomeClick");
  UiFactory::IconButton(row->transform(), "btnReplay", "Replay", kLeft, {90, 0}, {icon, icon}, parts.camera,
                        "btnReplayClick");
  UiFactory::IconButton(row->transform(), "btnMoreApps", "MoreApps", kLeft, {148, 0}, {icon, icon}, parts.camera,
                        "btnMoreAppsClick");
  parts.roomScene->animMoreOptionsMenu = row->gameObject()->AddComponent<engine::Animator>();
  parts.roomScene->animMoreOptionsMenu->SetController(RoomAnimations::MoreOptions());
}

void RoomSceneBuilder::BuildTools(Parts& parts) {
  engine::Transform* root = parts.hud->transform();
  for (int slot = 1; slot <= 3; ++slot) {
    const std::string number = "0" + std::to_string(slot);
    GameObject* tool =
        UiFactory::Pinned(root, "Tool" + number, kLeft, {kSlotX, kSlotY[slot - 1]}, kSlotSize)->gameObject();
    GameObject* mask = UiFactory::Stretched(tool->transform(), "Tool" + number + "Mask")->gameObject();
    mask->AddComponent<engine::Mask>();
    UiFactory::AddImage(mask, "", RoomStyle::kSlot)->raycastTarget = false;
    GameObject* usedUp = UiFactory::Stretched(tool->transform(), "toolInactive")->gameObject();
    UiFactory::AddImage(usedUp, "", RoomStyle::kUsedUp)->enabled = false;  // a used-up tool switches it on
    if (slot == 1) parts.tutorial->F1Start = tool;
  }
  UiFactory::NestedCanvas(root, "ActiveTool", "TOOL", 5);  // a dragged tool draws over the HUD

  engine::Transform* glowLayer = UiFactory::NestedCanvas(root, "GlowLayer", "Default", 0)->transform();
  GameObject* glow = UiFactory::Centred(glowLayer, "GLOW", {0, 0}, {kGlowSize, kGlowSize})->gameObject();
  UiFactory::AddImage(glow, "Glow")->raycastTarget = false;
  glow->AddComponent<Glow>();

  Vector2 binAnchor = kBottomRight, binOffset = kBinFromCorner;
  const bool onPicture = parts.layout && parts.layout->bin;
  if (onPicture) {
    // The room fits its picture to the screen by this factor about the
    // middle; the bin stands on the picture, so it takes the same factor
    // (and the room refits it with the picture when the screen changes).
    const float fit = RoomScene::ScreenFitFactor(engine::Screen::width(), engine::Screen::height());
    binAnchor = {0.5f, 0.5f};
    parts.roomScene->binPicturePoint = parts.layout->CanvasPoint(*parts.layout->bin, parts.pictureOffset);
    binOffset = parts.roomScene->binPicturePoint * fit;
  }
  engine::RectTransform* binRect = UiFactory::Pinned(root, "Bin", binAnchor, binOffset, {kBinSize, kBinSize});
  if (onPicture) parts.roomScene->binOnPicture = binRect;
  GameObject* bin = binRect->gameObject();
  UiFactory::AddImage(bin, "Bin")->raycastTarget = false;  // items are dropped on it, not pressed
  bin->layer = engine::Layers::Define("Trash");
  bin->AddComponent<engine::CircleCollider2D>()->radius = kBinSize * 0.5f;
  bin->AddComponent<TapPlacementCatcher>();  // its collider lies over the room's catcher: a tap on it is a drop
}
