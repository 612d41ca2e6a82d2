// RoomSceneBuilder, the tutorial part: the overlay canvas with the hand
// pointer, and the lesson places of the built room. The lessons use the
// first suitable entries of the room's catalogue, which in room 1 are the
// ones the tutorial was made for:
//   F1End    the start anchor of the first dirt of tool slot 1 with one start anchor ("Cobweb*2" at A2)
//   F2Start  the start anchor of the first changeSprite item with one start anchor and nothing to
//            hold ("Blanket_A" at A23)
//   F3Start  the start anchor of the first move item with one start anchor, one place to go and no
//            holder ("Candle" at A24), and F3End its end anchor (E8): a drop at a second place
//            would finish the item without finishing the lesson
// A lesson's start anchor must be no other entry's start too, so that it
// holds its item alone. The anchors themselves serve as the places: a marker
// child would make an anchor look taken. F1Start is the first tool slot and
// F4Start a marker on the hint button (the HUD part makes both). Some rooms
// have no item for a lesson (every tap item there holds others first); their
// lesson place stays empty and the tutorial skips such a room (Tutorial::Start).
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
#include "state/ItemNames.h"
#include "state/ItemsData.h"

using engine::GameObject;

namespace {

constexpr float kPointerSize = 96;
// The fingertip of the hand picture, from the picture's centre: the pointer
// object's position is where the finger touches.
constexpr engine::Vector2 kFingertip{-10, 44};

// Whether some entry other than `key` may start on `anchor`.
bool StartShared(const std::string& key, const std::string& anchor) {
  for (const auto& [other, record] : *ItemsData::ActiveRoom) {
    if (other == key) continue;
    for (const std::string& start : SplitDroppingEmpty(record.START_POS_ANCHORS))
      if (start == anchor) return true;
  }
  return false;
}

// The single start anchor of the first entry that fits (and, when it must
// hold its item `alone`, that no other entry may start on), or "".
template <class Fits>
std::string FirstSingleStart(Fits fits, bool alone, std::string* endAnchor = nullptr) {
  for (const auto& [key, record] : *ItemsData::ActiveRoom) {
    if (!fits(record)) continue;
    const std::vector<std::string> starts = SplitDroppingEmpty(record.START_POS_ANCHORS);
    if (starts.size() != 1 || (alone && StartShared(key, starts.front()))) continue;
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
  // The group carries the hand's fade. It lets rays reach what the hand
  // carries: the hand picture takes no touch, but the demonstrated duster
  // on it must, so the player can take it over.
  pointer->AddComponent<engine::CanvasGroup>();
  GameObject* hand =
      UiFactory::Centred(pointer->transform(), "Hand", {-kFingertip.x, -kFingertip.y}, {kPointerSize, kPointerSize})
          ->gameObject();
  UiFactory::AddImage(hand, "HandPointer")->raycastTarget = false;
  parts.tutorial->animPointer = pointer->AddComponent<engine::Animator>();
  parts.tutorial->animPointer->SetController(RoomAnimations::Pointer());

  ItemsData::Init(parts.room);
  const ToolType firstTool = CleaningTool::ReturnRoomTools(parts.room)[0];
  const std::string cleanStart = FirstSingleStart(
      [firstTool](const ItemData& r) { return r.ACTION == ItemActionType::clean && r.TOOL == firstTool; }, false);
  const std::string tapStart = FirstSingleStart(
      [](const ItemData& r) { return r.ACTION == ItemActionType::changeSprite && r.ITEMS_LIST.empty(); }, true);
  std::string dragEnd;
  const std::string dragStart = FirstSingleStart(
      [](const ItemData& r) {
        return r.ACTION == ItemActionType::move && r.ITEM_HOLDER.empty() && r.END_POS_ANCHOR2.empty();
      },
      true, &dragEnd);

  Tutorial& tutorial = *parts.tutorial;
  tutorial.F1End = LessonAnchor(parts.imageBG, parts.room, cleanStart);
  tutorial.F2Start = LessonAnchor(parts.imageBG, parts.room, tapStart);
  tutorial.F3Start = LessonAnchor(parts.imageBG, parts.room, dragStart);
  tutorial.F3End = LessonAnchor(parts.imageBG, parts.room, dragEnd);
}
