// RoomSceneBuilder, the result rows: the stars, the time taken and "New
// best!" between the message and the buttons of the level-completed and
// win pop-ups, shown by ClearResultView when the room is cleared.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "room/ClearResultView.h"
#include "room/RoomScene.h"
#include "scenes/RoomSceneBuilder.h"
#include "scenes/RoomSceneParts.h"
#include "scenes/RoomStyle.h"
#include "scenes/UiFactory.h"

using engine::GameObject;
using engine::Vector2;

namespace {

constexpr float kRowY = -62;  // body units: under the message, over the buttons
constexpr float kStar = 44;
constexpr engine::Color kNewBest{0.85f, 0.42f, 0.1f, 1};

ClearResultView* AddResultRow(GameObject* popUp) {
  engine::Transform* body = popUp ? popUp->transform()->Find("AnimationHolder/Body") : nullptr;
  if (!body) return nullptr;
  GameObject* row = UiFactory::Centred(body, "Result", {0, kRowY}, {540, kStar})->gameObject();
  auto* view = row->AddComponent<ClearResultView>();
  for (int i = 0; i < 3; ++i) {
    GameObject* star =
        UiFactory::Centred(row->transform(), "Star" + std::to_string(i + 1), {-220 + kStar * static_cast<float>(i), 0},
                           {kStar, kStar})->gameObject();
    view->stars[static_cast<size_t>(i)] = UiFactory::AddImage(star, "Star");
    view->stars[static_cast<size_t>(i)]->raycastTarget = false;
  }
  view->txtTime = UiFactory::AddText(UiFactory::Centred(row->transform(), "Time", {-20, 0}, {170, kStar})->gameObject(),
                                     "", 32, engine::TextAlign::MiddleCenter, RoomStyle::kInk);
  GameObject* best = UiFactory::Centred(row->transform(), "NewBest", {175, 0}, {190, kStar})->gameObject();
  view->txtNewBest = UiFactory::AddText(best, "New best!", 32, engine::TextAlign::MiddleCenter, kNewBest);
  best->SetActive(false);
  return view;
}

}  // namespace

void RoomSceneBuilder::BuildResultRows(Parts& parts) {
  RoomScene& room = *parts.roomScene;
  room.levelCompletedResult = AddResultRow(room.PopUpLevelCompleted);
  room.winResult = AddResultRow(room.PopUpWIN);
}
