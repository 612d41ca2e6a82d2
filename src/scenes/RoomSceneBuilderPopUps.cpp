// RoomSceneBuilder, the pop-up part: the input blocker "Canvas/BlockAll"
// (over the HUD and the tutorial, under every pop-up) and the room's
// pop-ups under "Canvas/PopUps". Every pop-up has the shape the menu code
// reads: a dimmed backdrop that swallows touches, and "AnimationHolder/Body"
// with "HeaderHolder/TextHeader" and "ContentHolder/TextBG/TextMessage",
// and opens and closes through PopUpAnimation (ending in MenuOpened and
// MenuClosed). They start switched off.
#include <string>
#include <vector>

#include "frontend/Menu.h"
#include "frontend/PopUpAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "room/RoomScene.h"
#include "scenes/RoomSceneBuilder.h"
#include "scenes/RoomSceneParts.h"
#include "scenes/RoomStyle.h"
#include "scenes/UiFactory.h"

using engine::GameObject;
using engine::Vector2;

namespace {

// Body units with the origin at its centre, so y runs from -190 to 190. MakePopUp places
// everything by these three sizes, and the result row added later relies on the gap they leave
// between message and buttons.
constexpr Vector2 kBody{600, 380};
constexpr float kHeaderH = 80;
// With the gap of 20 in MakePopUp, three buttons take 550 of the 600 units; a fourth would need
// 740 and stick out of the body.
constexpr float kButtonW = 170;

// One button of a pop-up. The name becomes the object's name directly under "Body", so path
// lookups depend on it. The strings are unowned pointers, here to literals that live for the whole
// run.
struct ButtonRow {
  const char* name;
  const char* caption;
  const char* message;  // sent to the main camera
  engine::Color plate;
};

struct PopUpRow {
  const char* name;
  const char* title;
  const char* message;
  // Laid out from left to right in this order.
  std::vector<ButtonRow> buttons;
};

// Builds one pop-up under parent and returns its root, already inactive. "Dim" is made before
// "AnimationHolder", which makes it the earlier sibling, behind the body. The camera is the target
// of every button's message.
GameObject* MakePopUp(engine::Transform* parent, const PopUpRow& row, GameObject* camera) {
  GameObject* panel = UiFactory::Stretched(parent, row.name)->gameObject();
  UiFactory::AddImage(UiFactory::Stretched(panel->transform(), "Dim")->gameObject(), "", RoomStyle::kDim);

  GameObject* holder = UiFactory::Centred(panel->transform(), "AnimationHolder", {0, 0}, kBody)->gameObject();
  GameObject* body = UiFactory::Stretched(holder->transform(), "Body")->gameObject();
  UiFactory::AddImage(body, "", RoomStyle::kPanel);

  GameObject* header =
      UiFactory::Pinned(body->transform(), "HeaderHolder", {0.5f, 1}, {0, -kHeaderH * 0.5f}, {kBody.x, kHeaderH})
          ->gameObject();
  UiFactory::AddImage(header, "", RoomStyle::kHeader);
  GameObject* title = UiFactory::Centred(header->transform(), "TextHeader", {0, 0}, {kBody.x - 60, 56})->gameObject();
  UiFactory::AddText(title, row.title, 44);

  // The box covers y from -55 to 105, just below the header, whose lower edge is at 110. The
  // message inside it ends at -35, and the buttons begin at -98; the result row sits between those
  // two.
  GameObject* content =
      UiFactory::Centred(body->transform(), "ContentHolder", {0, 25}, {kBody.x - 60, 160})->gameObject();
  GameObject* textBg = UiFactory::Stretched(content->transform(), "TextBG")->gameObject();
  GameObject* message = UiFactory::Centred(textBg->transform(), "TextMessage", {0, 0}, {kBody.x - 80, 120})
                            ->gameObject();
  UiFactory::AddText(message, row.message, 34, engine::TextAlign::MiddleCenter, RoomStyle::kInk, false);

  const float gap = 20;
  const float n = static_cast<float>(row.buttons.size());
  // Centre of the leftmost button, chosen so that the whole row is centred on x = 0. Three buttons
  // are 550 wide and stand at -190, 0 and 190; two stand at -95 and 95; a single one stands at 0.
  float x = -(n * kButtonW + (n - 1) * gap) * 0.5f + kButtonW * 0.5f;
  for (const ButtonRow& button : row.buttons) {
    UiFactory::CaptionButton(body->transform(), button.name, button.caption, {x, -kBody.y * 0.5f + 60},
                             {kButtonW, RoomStyle::kPopUpButtonH}, button.plate, camera, button.message);
    x += kButtonW + gap;
  }

  PopUpAnimation::Attach(panel);
  panel->AddComponent<Menu>();
  // Comes last, once the children and components are in place, so the caller gets a finished
  // pop-up that stays hidden until it is opened.
  panel->SetActive(false);
  return panel;
}

}  // namespace

// Needs the HUD, the camera and the room scene in parts. It must run before BuildResultRows, which
// looks up "AnimationHolder/Body" in two of these pop-ups and adds no row for a null one.
void RoomSceneBuilder::BuildPopUps(Parts& parts) {
  engine::Transform* root = parts.hud->transform();
  GameObject* blocker = UiFactory::NestedCanvas(root, "BlockAll", "Blocker", 0);
  UiFactory::AddImage(blocker, "", engine::Color::Clear());  // takes every touch while the group lets it
  RoomScene& room = *parts.roomScene;
  room.BlockAll = blocker->AddComponent<engine::CanvasGroup>();
  // Off at first, so the invisible full-screen image does not take the touches meant for the room
  // and the HUD.
  room.BlockAll->blocksRaycasts = false;
  room.BlockAll->alpha = 0;

  // Both nested canvases use order 0, so it is the layer names "Blocker" and "PopUp" that set them
  // apart.
  engine::Transform* popUps = UiFactory::NestedCanvas(root, "PopUps", "PopUp", 0)->transform();
  GameObject* camera = parts.camera;
  const ButtonRow home{"btnHome", "Map", "btnHomeClick", RoomStyle::kLeave};  // it goes to the map
  const ButtonRow replay{"btnReplay", "Replay", "btnReplayClick", RoomStyle::kCalm};

  room.PopUpPause = MakePopUp(popUps, {"PopUpPause", "Paused", "Take a breath. The room will wait.",
                                       {home, replay, {"btnResume", "Play", "btnResumeGameClick", RoomStyle::kGo}}},
                              camera);
  room.PopUpLevelCompleted =
      MakePopUp(popUps, {"PopUpLevelCompleted", "Room cleared!", "Spotless! The next room is open.",
                         {home, replay, {"btnNextLevel", "Next", "btnNextLevelClick", RoomStyle::kGo}}},
                camera);
  room.PopUpLevelFailed =
      MakePopUp(popUps, {"PopUpLevelFailed", "Time is up", "The room is not clean yet. Try again?", {home, replay}},
                camera);
  // The 60 seconds and 200 coins are plain text here; nothing in this builder ties them to the
  // amounts the game uses.
  room.PopUpWatchVideoForTime =
      MakePopUp(popUps, {"PopUpWatchVideoForTime", "Out of time!", "Watch a short video for 60 more seconds?",
                         {{"btnNoThanks", "No, thanks", "btnTimeNoThanksClick", RoomStyle::kLeave},
                          {"btnBuyTime", "200 coins", "btnBuyTimeClick", RoomStyle::kCalm},
                          {"btnWatchVideo", "Watch", "btnWatchVideoTime", RoomStyle::kGo}}},
                camera);
  // The path must match the names given in MakePopUp and in the button row above. The result of
  // Find is used unchecked, so renaming any part of it means changing it here too.
  room.btnBuyTime = room.PopUpWatchVideoForTime->transform()
                        ->Find("AnimationHolder/Body/btnBuyTime")
                        ->gameObject()
                        ->GetComponent<engine::Button>();
  // The message pop-up, which ShowPopUpMessage fills.
  room.PopUpVideoNotAvailable =
      MakePopUp(popUps, {"PopUpMessage", "", "", {{"btnClose", "OK", "btnClosePopUpVideoNotAvailable", RoomStyle::kCalm}}},
                camera);
  room.PopUpWIN = MakePopUp(popUps, {"PopUpWIN", "You did it!", "Every room sparkles. Thank you for playing!",
                                     {home, replay}},
                            camera);
  room.PopUpCrossPromotion =
      MakePopUp(popUps, {"PopUpCrossPromotion", "More games", "More of our games will be listed here.",
                         {{"btnClose", "Close", "btnCloseMoreAppsClick", RoomStyle::kCalm}}},
                camera);
}
