/*
 * Builds the room map: a header, a grid of room cards and the pop-ups, with MapScene on the camera
 * as the controller. Header buttons and the leave question send it plain named messages, while a
 * room card sends "btnPlayClick" with its room number. Each card is created with its lock cover
 * and its record row hidden, so a freshly built map shows neither until other code activates them.
 * The more games button is kept from the header step because the panel built at the end is linked
 * to it.
 */
#include "scenes/MapSceneBuilder.h"

#include <string>

#include "frontend/LockedRoomCard.h"
#include "frontend/MapScene.h"
#include "frontend/MenuManager.h"
#include "platform/input/ObjectRef.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteCatalog.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/FrontEndPanels.h"
#include "scenes/FrontEndParts.h"
#include "scenes/PromoBuilders.h"
#include "scenes/RoomStyle.h"
#include "scenes/UiFactory.h"

using engine::GameObject;
using engine::Vector2;

namespace {

constexpr Vector2 kCard{260, 216};
// At width 248 that shape gives 248 * 840 / 1280 = 162.75, rounded to 163. The width is also the
// card's 260 less kInset on both sides, so changing one size means changing the others.
constexpr Vector2 kPicture{248, 163};  // the room pictures' 1280 x 840 shape
constexpr float kInset = 6;
constexpr float kColumnGap = 28, kRowGap = 30;
constexpr Vector2 kQuestionBody{620, 360};
constexpr engine::Color kShade{0.2f, 0.1f, 0.35f, 0.45f};  // the room cards stand out from the picture
constexpr engine::Color kLockCover{0.12f, 0.07f, 0.2f, 0.62f};
constexpr float kRecordH = 40, kStar = 32;
constexpr engine::Color kRecordPlate{0.12f, 0.07f, 0.2f, 0.7f};

// The room's best stars and time along the bottom of its picture; MapScene
// shows it once the room has been cleared.
void RecordRow(engine::Transform& card, float pictureBottom) {
  // pictureBottom is measured from the card's centre; adding half the row's height sets the row
  // just inside the picture's lower edge.
  GameObject* row =
      UiFactory::Centred(&card, "Record", {0, pictureBottom + kRecordH * 0.5f}, {kPicture.x, kRecordH})->gameObject();
  UiFactory::AddImage(row, "", kRecordPlate)->raycastTarget = false;
  for (int star = 1; star <= 3; ++star) {
    // Stars stand side by side from 8 inside the left edge: centres at -100, -68 and -36 for a
    // 248-wide row.
    const Vector2 at{-kPicture.x * 0.5f + 8 + kStar * (static_cast<float>(star) - 0.5f), 0};
    GameObject* image = UiFactory::Centred(row->transform(), "Star" + std::to_string(star), at, {kStar, kStar})->gameObject();
    UiFactory::AddImage(image, "Star")->raycastTarget = false;
  }
  // The time gets what the stars leave: they end at -20, so the box runs from -12 to 116, 128 wide
  // and centred at 52.
  const float left = -kPicture.x * 0.5f + 16 + 3 * kStar, right = kPicture.x * 0.5f - 8;
  GameObject* time =
      UiFactory::Centred(row->transform(), "Time", {(left + right) * 0.5f, 0}, {right - left, kRecordH - 4})->gameObject();
  UiFactory::AddText(time, "", 26, engine::TextAlign::MiddleRight, RoomStyle::kWhite);
  row->SetActive(false);
}

void RoomButton(engine::Transform* root, int room, Vector2 at, GameObject* camera) {
  const std::string number = std::to_string(room);
  GameObject* button = UiFactory::Centred(root, "ButtonPlayRoom" + number, at, kCard)->gameObject();
  // This plate keeps its raycast setting while the picture, cover, padlock and record images
  // switch theirs off, so a tap on those images reaches the card.
  UiFactory::AddImage(button, "", RoomStyle::kPanel);

  // Moves the picture up until kInset is left above it: (216 - 163) / 2 - 6 = 20.5, so it spans
  // -61 to 102 in a card reaching from -108 to 108.
  const Vector2 pictureAt{0, (kCard.y - kPicture.y) * 0.5f - kInset};
  GameObject* picture = UiFactory::Centred(button->transform(), "Picture", pictureAt, kPicture)->gameObject();
  auto* image = picture->AddComponent<engine::Image>();
  image->sprite = engine::SpriteCatalog::Load("BGCompressed/Room" + number);
  image->raycastTarget = false;

  // The strip under the picture: 216 - 163 - 6 = 47 high, with the number centred in it.
  const float labelH = kCard.y - kPicture.y - kInset;
  GameObject* label = UiFactory::Pinned(button->transform(), "Number", {0.5f, 0}, {0, labelH * 0.5f},
                                        {kCard.x - 20, labelH - 6})->gameObject();
  UiFactory::AddText(label, "Room " + number, 34, engine::TextAlign::MiddleCenter, RoomStyle::kInk);

  GameObject* locked = UiFactory::Centred(button->transform(), "Locked", pictureAt, kPicture)->gameObject();
  UiFactory::AddImage(locked, "", kLockCover)->raycastTarget = false;
  UiFactory::AddImage(UiFactory::Centred(locked->transform(), "Padlock", {0, 12}, {88, 88})->gameObject(), "Padlock")
      ->raycastTarget = false;
  // Shown by LockedRoomCard when the locked card is tapped.
  GameObject* line = UiFactory::Centred(locked->transform(), "LockedLine", {0, -58}, {kPicture.x - 16, 36})->gameObject();
  UiFactory::AddText(line, "", 24, engine::TextAlign::MiddleCenter, RoomStyle::kWhite)->raycastTarget = false;
  // Hidden separately from the cover, so showing the cover alone does not bring up the line; both
  // must be active for it to be seen.
  line->SetActive(false);
  locked->SetActive(false);
  RecordRow(*button->transform(), pictureAt.y - kPicture.y * 0.5f);

  // The press handler holds a reference it checks on each press instead of a bare pointer, so a
  // press after the camera object is gone sends nothing.
  const engine::ObjectRef controller(camera);
  engine::Button* press = UiFactory::AddButton(button, [controller, room] {
    if (GameObject* alive = controller.get()) alive->SendMessage("btnPlayClick", room);
  });
  press->disabledColor = {0.72f, 0.7f, 0.78f, 1};  // the cover does the dimming; the card stays solid
  button->AddComponent<LockedRoomCard>()->room = room;
}

// Neither answer closes the pop-up here; both are messages to the camera, "btnBackNo" and
// "btnBackYes".
GameObject* AreYouSure(engine::Transform* popUps, GameObject* camera) {
  const PopUpFrame popUp = PopUpFrame::Make(popUps, "PopUpAreYouSure", kQuestionBody, "Leave the map?");
  FrontEndParts::PopUpMessage(popUp, "Go back to the home screen?", {0, 25}, {kQuestionBody.x - 80, 120});
  FrontEndParts::PopUpButton(popUp, "btnNo", "No", -120, 200, RoomStyle::kCalm, camera, "btnBackNo");
  FrontEndParts::PopUpButton(popUp, "btnYes", "Yes", 120, 200, RoomStyle::kLeave, camera, "btnBackYes");
  popUp.Finish();
  return popUp.panel;
}

}  // namespace

void MapSceneBuilder::Build() {
  GameObject* camera = FrontEndParts::MainCamera();
  auto* map = camera->AddComponent<MapScene>();
  map->SoundOn = engine::Sprite::FromArt("SoundOn", engine::Sprite::kItemUnits);
  map->SoundOff = engine::Sprite::FromArt("SoundOff", engine::Sprite::kItemUnits);

  GameObject* canvas = UiFactory::RootCanvas("Canvas", "TOOL", 0);
  map->menuManager = canvas->AddComponent<MenuManager>();
  engine::Transform* root = canvas->transform();
  FrontEndParts::Backdrop(root, FrontEndParts::kMapBackdropRoom);
  UiFactory::AddImage(UiFactory::Stretched(root, "Shade")->gameObject(), "", kShade)->raycastTarget = false;

  const float top = 70;
  FrontEndParts::RoundButton(root, "btnBack", "ArrowLeft", {0, 1}, {80, -top}, camera, "btnBackClick");
  engine::Button* sound =
      FrontEndParts::RoundButton(root, "btnSound", "SoundOn", {1, 1}, {-80, -top}, camera, "btnSoundClick");
  map->BtnSoundIcon = sound->transform()->Find("Icon")->gameObject()->GetComponent<engine::Image>();
  engine::Button* moreGames =
      FrontEndParts::RoundButton(root, "btnMoreGames", "MoreApps", {1, 1}, {-200, -top}, camera, "btnMoreGamesClick");
  GameObject* title = UiFactory::Pinned(root, "Title", {0.5f, 1}, {0, -150}, {700, 76})->gameObject();
  UiFactory::AddText(title, "Choose a room", 60);

  for (int room = 1; room <= MapScene::kRooms; ++room) {
    // Rooms count from 1, columns and rows from 0: room 6 gives column 1, row 1.
    const int column = (room - 1) % 4, row = (room - 1) / 4;
    // Centres are 288 apart across and 246 down, with the grid lowered by 75 under the title. Room
    // 1 lands at (-432, 48) and room 6 at (-144, -198); a ninth room would start a third row at y
    // -444.
    const Vector2 at{(static_cast<float>(column) - 1.5f) * (kCard.x + kColumnGap),
                     (0.5f - static_cast<float>(row)) * (kCard.y + kRowGap) - 75};
    RoomButton(root, room, at, camera);
  }

  FrontEndParts::BlockAll(root);
  engine::Transform* popUps = PopUpFrame::PopUpsOf(*canvas);
  map->PopUpAreYouSure = AreYouSure(popUps, camera);
  map->PopUpCrossPromotion = FrontEndPanels::MoreGames(popUps, camera, "btnCloseMoreGamesClick");
  // Needs the finished panel, since it searches it for the list and adds its loading page beside
  // it, under the panel's parent.
  FillMoreAppsPanel(*map->PopUpCrossPromotion, moreGames);
  FrontEndPanels::Message(popUps, canvas);
}
