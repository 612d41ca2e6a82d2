// RoomSceneBuilder, the tutorial part: the overlay canvas with the hand
// pointer, and the lesson places of the built room. The lessons use the
// first suitable entries of the room's catalogue, which in room 1 are the
// ones the tutorial was made for:
//   F1End    the start anchor of the first dirt of tool slot 1 with one start anchor ("Cobweb*2" at A2)
//   F2Start  the start anchor of the first changeSprite item with one start anchor and nothing to
//            hold ("Blanket_A" at A23)
//   F3Start  the start anchor of the first move item with one start anchor and no holder
//            ("Candle" at A24), and F3End its end anchor (E8)
// The anchors themselves serve as the places: a marker child would make an
// anchor look taken. F1Start is the first tool slot and F4Start a marker on
// the hint button (the HUD part makes both). Some rooms have no item for a
// lesson (every tap item there holds others first); a first run started in
// such a room cannot be taught there, so the tutorial is recorded as done.
#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "room/CleaningTool.h"
#include "room/Tutorial.h"
#include "scenes/RoomAnimations.h"
#include "scenes/RoomSceneBuilder.h"
#include "scenes/RoomSceneParts.h"
#include "scenes/UiFactory.h"
#include "state/GameData.h"
#include "state/ItemNames.h"
#include "state/ItemsData.h"

using engine::GameObject;

namespace {

constexpr float kPointerSize = 96;
// The fingertip of the hand picture, from the picture's centre: the pointer
// object's position is where the finger touches.
constexpr engine::Vector2 kFingertip{-10, 44};

// The single start anchor of the first entry that fits, or "".
template <class Fits>
std::string FirstSingleStart(Fits fits, std::string* endAnchor = nullptr) {
  for (const auto& [key, record] : *ItemsData::ActiveRoom) {
    if (!fits(record)) continue;
    const std::vector<std::string> starts = SplitDroppingEmpty(record.START_POS_ANCHORS);
    if (starts.size() != 1) continue;
    if (endAnchor) *endAnchor = record.END_POS_ANCHOR;
    return starts.front();
  }
  return {};
}

GameObject* LessonAnchor(GameObject* imageBG, int room, const std::string& name) {
  engine::Transform* group = imageBG->transform()->Find("Room" + std::to_string(room));
  engine::Transform* anchor = group && !name.empty() ? group->Find(name) : nullptr;
  return anchor ? anchor->gameObject() : nullptr;
}

}  // namespace

void RoomSceneBuilder::BuildTutorial(Parts& parts) {
  GameObject* canvas = UiFactory::RootCanvas("TutorialCanvas", "UI", 0);
  GameObject* overlay = UiFactory::Stretched(canvas->transform(), "TutorialOverlay")->gameObject();
  GameObject* pointer =
      UiFactory::Centred(overlay->transform(), "HandPointer", {0, 0}, {kPointerSize, kPointerSize})->gameObject();
  pointer->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;  // the hand never takes a touch
  GameObject* hand =
      UiFactory::Centred(pointer->transform(), "Hand", {-kFingertip.x, -kFingertip.y}, {kPointerSize, kPointerSize})
          ->gameObject();
  UiFactory::AddImage(hand, "HandPointer")->raycastTarget = false;
  parts.pointer = pointer->AddComponent<engine::Animator>();
  parts.pointer->SetController(RoomAnimations::Pointer());

  ItemsData::Init(parts.room);
  const ToolType firstTool = CleaningTool::ReturnRoomTools(parts.room)[0];
  const std::string cleanStart = FirstSingleStart(
      [firstTool](const ItemData& r) { return r.ACTION == ItemActionType::clean && r.TOOL == firstTool; });
  const std::string tapStart = FirstSingleStart(
      [](const ItemData& r) { return r.ACTION == ItemActionType::changeSprite && r.ITEMS_LIST.empty(); });
  std::string dragEnd;
  const std::string dragStart = FirstSingleStart(
      [](const ItemData& r) { return r.ACTION == ItemActionType::move && r.ITEM_HOLDER.empty(); }, &dragEnd);

  Tutorial& tutorial = *parts.tutorial;
  tutorial.F1End = LessonAnchor(parts.imageBG, parts.room, cleanStart);
  tutorial.F2Start = LessonAnchor(parts.imageBG, parts.room, tapStart);
  tutorial.F3Start = LessonAnchor(parts.imageBG, parts.room, dragStart);
  tutorial.F3End = LessonAnchor(parts.imageBG, parts.room, dragEnd);
  const bool teachable = tutorial.F1End && tutorial.F2Start && tutorial.F3Start && tutorial.F3End;
  GameData::Init();
  if (!teachable && GameData::TutorialShown == 0 && !GameData::TestTutorial) {
    engine::Debug::LogWarning("RoomSceneBuilder: room " + std::to_string(parts.room) +
                              " has no item for one of the tutorial's lessons; the tutorial is recorded as done");
    GameData::TuturialOver();
  }
}
