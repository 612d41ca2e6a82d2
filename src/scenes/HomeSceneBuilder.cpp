/*
 * Builds the home screen's object tree in one pass and gives HomeScene, which sits on the camera,
 * the pointers it works with. Presses on Play, the row and the settings pop-up's Done button go to
 * the camera as named messages, while the sound and music switches send theirs to the pop-up's own
 * panel, where SoundSettings sits. Order matters: the more games panel is linked to a row button
 * found by its object name, so the row has to exist first.
 */
#include "scenes/HomeSceneBuilder.h"

#include <string>

#include "frontend/HomeScene.h"
#include "frontend/MenuManager.h"
#include "frontend/SoundSettings.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/AccessibilityPopUp.h"
#include "scenes/CoinPill.h"
#include "scenes/FrontEndPanels.h"
#include "scenes/FrontEndParts.h"
#include "scenes/HomePopUps.h"
#include "scenes/PlaySettingsRow.h"
#include "scenes/PromoBuilders.h"
#include "scenes/RoomStyle.h"
#include "scenes/UiFactory.h"

using engine::GameObject;
using engine::Vector2;

namespace {

constexpr Vector2 kPlaySize{360, 124};
constexpr Vector2 kSettingsBody{640, 620};
constexpr engine::Color kOffMark{1, 1, 1, 0.7f};  // the switch's own picture shows through
constexpr float kRowY = 130;    // the round buttons' centres, from the bottom edge
constexpr float kRowGap = 190;  // between their centres
// One size for the row's captions, which the longest ("More games") fits
// at with a margin, so none is shrunk alone.
constexpr float kCaptionSize = 26;

struct RowButton {
  const char* name;
  const char* art;
  const char* caption;
  const char* message;
};

// Entries run from left to right. Build also looks two of the names up, "btnSound" for its icon
// and "btnMoreGames" to link the panel, so a rename here must be made there too.
constexpr RowButton kRow[] = {
    {"btnSound", "SoundOn", "Sound", "btnSoundClick"},
    {"btnSettings", "Settings", "Settings", "btnSettingsClick"},
    {"btnHelp", "Help", "Help", "btnHelpClick"},
    {"btnMoreGames", "MoreApps", "More games", "btnMoreGamesClick"},
};

void Caption(engine::Transform* parent, const std::string& text, Vector2 anchor, Vector2 at) {
  // The box is 10 narrower than the spacing, 180 against 190, so neighbouring boxes stay apart.
  GameObject* label = UiFactory::Pinned(parent, "Caption", anchor, at, {kRowGap - 10, 40})->gameObject();
  UiFactory::AddText(label, text, kCaptionSize, engine::TextAlign::MiddleCenter, RoomStyle::kWhite);
}

// One switch of the settings pop-up: a round button with its "off" overlay
// (objectName, shown by SoundSettings) and its name under it.
void Toggle(engine::Transform* body, const char* name, const char* art, const char* overlay, const char* caption,
            float x, GameObject* settings, const char* message) {
  engine::Button* button =
      FrontEndParts::RoundButton(body, name, art, {0.5f, 0.5f}, {x, 100}, settings, message, 132);
  GameObject* off = UiFactory::Stretched(button->transform(), overlay)->gameObject();
  engine::Image* mark = UiFactory::AddImage(off, "OffMark", kOffMark);
  mark->raycastTarget = false;
  // Only the image is switched off; the overlay object itself stays active.
  mark->enabled = false;
  // The 132-unit button centred at 100 ends at 34 and this box starts at 22, which leaves 12
  // between them.
  GameObject* label = UiFactory::Centred(body, std::string(name) + "Caption", {x, 0}, {200, 44})->gameObject();
  UiFactory::AddText(label, caption, 34, engine::TextAlign::MiddleCenter, RoomStyle::kInk);
}

GameObject* SettingsPopUp(engine::Transform* popUps, GameObject* camera, MenuManager* menuManager) {
  const PopUpFrame popUp = PopUpFrame::Make(popUps, "PopUpSettings", kSettingsBody, "Settings");
  // "SoundOnOff" is both the overlay object's name and the message sent to the panel; "MusicOnOff"
  // below doubles up in the same way.
  Toggle(popUp.body->transform(), "ButtonSound", "SoundOn", "SoundOnOff", "Sound", -120, popUp.panel, "SoundOnOff");
  Toggle(popUp.body->transform(), "ButtonMusic", "Music", "MusicOnOff", "Music", 120, popUp.panel, "MusicOnOff");
  AddPlaySettingsRows(popUp, -70);
  // Takes the free right-hand place of the second settings row: AddPlaySettingsRows puts its third
  // switch at x -147, so 147 must follow that file's width and gap.
  AddAccessibilityPopUp(popUps, popUp, menuManager, {147, -70 - kPlaySettingsRowGap});
  FrontEndParts::PopUpButton(popUp, "btnClose", "Done", 0, 220, RoomStyle::kGo, camera, "btnCloseSettingsClick");
  popUp.panel->AddComponent<SoundSettings>();
  popUp.Finish();
  return popUp.panel;
}

}  // namespace

void HomeSceneBuilder::Build() {
  GameObject* camera = FrontEndParts::MainCamera();
  auto* home = camera->AddComponent<HomeScene>();
  home->SoundOn = engine::Sprite::FromArt("SoundOn", engine::Sprite::kItemUnits);
  home->SoundOff = engine::Sprite::FromArt("SoundOff", engine::Sprite::kItemUnits);

  GameObject* canvas = UiFactory::RootCanvas("Canvas", "TOOL", 0);
  home->menuManager = canvas->AddComponent<MenuManager>();
  engine::Transform* root = canvas->transform();
  FrontEndParts::Backdrop(root, FrontEndParts::kHomeBackdropRoom);
  FrontEndParts::TitleArt(root, {0.5f, 1}, {0, -200}, 104);

  engine::Button* play = UiFactory::CaptionButton(root, "btnPlay", "Play", {0, -20}, kPlaySize, RoomStyle::kGo, camera,
                                                  "btnPlayClick");
  // The centre lies at -180 + 62 = -118, so the 76-unit picture keeps 24 clear of the button's
  // left, top and bottom edges.
  UiFactory::AddImage(UiFactory::Centred(play->transform(), "Icon", {-kPlaySize.x * 0.5f + 62, 0}, {76, 76})
                          ->gameObject(), "Play")->raycastTarget = false;

  // Four centres 190 apart, symmetric about the middle: -285, -95, 95 and 285. The 1.5 is half of
  // the three gaps and has to change with the number of entries.
  float x = -kRowGap * 1.5f;
  for (const RowButton& row : kRow) {
    engine::Button* button =
        FrontEndParts::RoundButton(root, row.name, row.art, {0.5f, 0}, {x, kRowY}, camera, row.message);
    // Wrapped in std::string to compare the text; two char pointers would compare addresses.
    if (std::string(row.name) == "btnSound")
      home->BtnSoundIcon = button->transform()->Find("Icon")->gameObject()->GetComponent<engine::Image>();
    Caption(root, row.caption, {0.5f, 0}, {x, kRowY - FrontEndParts::kIconButton * 0.5f - 26});
    x += kRowGap;
  }

  AddCoinPill(root, {0, 1}, {130, -50}, {200, 64});

  FrontEndParts::BlockAll(root);
  engine::Transform* popUps = PopUpFrame::PopUpsOf(*canvas);
  home->PopUpSettings = SettingsPopUp(popUps, camera, home->menuManager);
  home->PopUpCrossPromotion = FrontEndPanels::MoreGames(popUps, camera, "btnCloseMoreGamesClick");
  FillMoreAppsPanel(*home->PopUpCrossPromotion, root->Find("btnMoreGames")->gameObject()->GetComponent<engine::Button>());
  FrontEndPanels::Message(popUps, canvas);
  home->PopUpHelp = AddHelpPopUp(*canvas);
  AddRatePopUp(*canvas);
  AddDailyRewardPopUp(*canvas);
  AddCrossPromoPopUp(*canvas);
}
