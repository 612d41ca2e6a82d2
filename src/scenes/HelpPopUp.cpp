// AddHelpPopUp: the how-to-play pop-up "PopUpHelp" (see HomePopUps.h): a
// snapping list of five cards, one per move of the game, each drawn with the
// room art it is about, backward and forward step buttons beside the list,
// a close button in the title bar and the art licence notice. The list is
// a scroll view ("ListArea/Viewport") with its content "Cards" and the
// ScrollRectSnapController on it; ListArea masks it, wide enough that the
// neighbouring cards peek in at the sides.
#include <string>
#include <vector>

#include "frontend/ui/ScrollRectSnapController.h"
#include "platform/core/World.h"
#include "platform/input/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "scenes/HomePopUps.h"
#include "scenes/PopUpFrame.h"
#include "scenes/RoomStyle.h"
#include "scenes/UiFactory.h"

using engine::GameObject;
using engine::Vector2;

namespace {

constexpr Vector2 kBody{1000, 600};
constexpr Vector2 kCard{520, 380};
constexpr float kCardGap = 36;
constexpr Vector2 kListArea{820, 400};
constexpr float kListY = 10;
constexpr float kStepButton = 76;
constexpr engine::Color kCardPlate{0.94f, 0.9f, 1, 1};
constexpr engine::Color kNotice{0.42f, 0.36f, 0.5f, 1};

// One picture on a card: art, where, how big and how turned.
struct Art {
  const char* name;
  Vector2 at;
  float size;
  float angle = 0;
};

struct CardRow {
  const char* title;
  const char* caption;
  std::vector<Art> art;
};

const std::vector<CardRow>& Cards() {
  static const std::vector<CardRow> cards = {
      {"Wipe",
       "Drag the right tool onto the dirt: the duster for cobwebs, the brush for dirt, the sponge for stains.",
       {{"Cobweb", {-150, 0}, 110}, {"Duster", {-112, 34}, 74, -25},
        {"Dirt", {0, 0}, 110}, {"Brush", {38, 34}, 74, -25},
        {"Stain", {150, 0}, 110}, {"Sponge", {188, 34}, 70, -15}}},
      {"Put away", "Drag a thing that lies about to where it belongs.",
       {{"Sock1", {-140, 0}, 130, -20}, {"HelpArrow", {0, 0}, 80}, {"Drawer", {140, 0}, 140},
        {"HandPointer", {-110, -48}, 70}}},
      {"Straighten", "Tap a crooked picture to hang it straight.",
       {{"Picture1", {-140, 0}, 140, 14}, {"HelpArrow", {0, 0}, 80}, {"Picture1", {140, 0}, 140},
        {"HandPointer", {-100, -50}, 70}}},
      {"Bin it", "Drag the rubbish into the bin.",
       {{"BananaBad", {-170, 20}, 90, 20}, {"CrumpledPaper", {-85, -30}, 90}, {"HelpArrow", {20, 0}, 80},
        {"Bin", {150, 0}, 140}}},
      {"Tidy up", "Tap an untidy thing to tidy it up.",
       {{"Pillow_A", {-140, 0}, 140}, {"HelpArrow", {0, 0}, 80}, {"Pillow_B", {140, 0}, 140},
        {"HandPointer", {-100, -50}, 70}}},
  };
  return cards;
}

void Card(engine::Transform* cards, int number, const CardRow& row) {
  GameObject* card = UiFactory::Centred(cards, "Card" + std::to_string(number), {0, 0}, kCard)->gameObject();
  UiFactory::AddImage(card, "", kCardPlate);  // takes the touch, so a swipe on a card moves the list
  GameObject* title = UiFactory::Pinned(card->transform(), "Title", {0.5f, 1}, {0, -40}, {kCard.x - 40, 56})->gameObject();
  UiFactory::AddText(title, row.title, 40, engine::TextAlign::MiddleCenter, RoomStyle::kHeader);
  engine::Transform* picture = UiFactory::Centred(card->transform(), "Picture", {0, 40}, {kCard.x - 40, 180})->transform();
  int i = 0;
  for (const Art& art : row.art) {
    GameObject* object = UiFactory::Centred(picture, std::string(art.name) + std::to_string(i++), art.at,
                                            {art.size, art.size})->gameObject();
    UiFactory::AddImage(object, art.name)->raycastTarget = false;
    object->transform()->SetLocalAngle(art.angle);
  }
  GameObject* caption =
      UiFactory::Pinned(card->transform(), "Caption", {0.5f, 0}, {0, 70}, {kCard.x - 50, 110})->gameObject();
  UiFactory::AddText(caption, row.caption, 30, engine::TextAlign::MiddleCenter, RoomStyle::kInk, false);
}

GameObject* StepButton(engine::Transform* body, const std::string& name, const std::string& art, float x,
                       GameObject* list, const std::string& message) {
  engine::Button* button = UiFactory::IconButton(body, name, art, {0.5f, 0.5f}, {x, kListY},
                                                 {kStepButton, kStepButton}, list, message);
  button->disabledColor = engine::Color::White();  // the list dims a step button itself
  return button->gameObject();
}

}  // namespace

GameObject* AddHelpPopUp(GameObject& canvas) {
  engine::BuildScope build;  // the list lays itself out once its cards are in
  const PopUpFrame frame = PopUpFrame::Make(PopUpFrame::PopUpsOf(canvas), "PopUpHelp", kBody, "How to play");
  engine::Transform* body = frame.body->transform();

  engine::Transform* header = body->Find("HeaderHolder");
  GameObject* close = UiFactory::Pinned(header, "btnCloseHelp", {1, 0.5f}, {-46, 0}, {64, 64})->gameObject();
  UiFactory::AddImage(close, "Close");
  UiFactory::AddButton(close, [] {  // the home screen's controller closes it, on the main camera
    if (GameObject* camera = GameObject::FindWithTag("MainCamera")) camera->SendMessage("btnCloseHelpClick");
  });

  GameObject* area = UiFactory::Centred(body, "ListArea", {0, kListY}, kListArea)->gameObject();
  area->AddComponent<engine::Mask>();
  GameObject* viewport = UiFactory::Centred(area->transform(), "Viewport", {0, 0}, kCard)->gameObject();
  auto* scroll = viewport->AddComponent<engine::ScrollRect>();
  scroll->movementType = engine::ScrollRect::MovementType::Clamped;
  engine::RectTransform* cards = UiFactory::Centred(viewport->transform(), "Cards", {0, 0}, kCard);
  scroll->content = cards;
  auto* grid = cards->gameObject()->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = kCard;
  grid->spacing = {kCardGap, 0};
  int number = 1;
  for (const CardRow& row : Cards()) Card(cards->transform(), number++, row);

  auto* snap = cards->gameObject()->AddComponent<ScrollRectSnapController>();
  snap->horizontalList = true;
  snap->focusedElementScale = 1;
  snap->unfocusedElementsScale = 0.82f;
  snap->lerpingSpeed = 0.22f;
  snap->backwardButton = StepButton(body, "btnBackward", "ArrowLeft", -kBody.x * 0.5f + 56, cards->gameObject(),
                                    "BackwardButtonPressed");
  snap->forwardButton = StepButton(body, "btnForward", "ArrowRight", kBody.x * 0.5f - 56, cards->gameObject(),
                                   "ForwardButtonPressed");

  GameObject* notice = UiFactory::Pinned(body, "TextLicence", {0.5f, 0}, {0, 32}, {kBody.x - 60, 44})->gameObject();
  UiFactory::AddText(notice,
                     "Item and button art: Fluent Emoji Flat, (c) Microsoft Corporation, MIT licence. "
                     "Rooms, dirt and the rest: our own drawings.",
                     20, engine::TextAlign::MiddleCenter, kNotice, false);

  frame.Finish();
  return frame.panel;
}
