// Item, its pointer handlers: the gate on taps and drags, the tutorial's
// lesson taps, the drag inside the play area and the judging of a drop on
// the bin or on an anchor.
#include "room/Item.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/CameraView.h"
#include "platform/input/PointerEventData.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "room/RoomInputGate.h"
#include "room/TapPlacement.h"
#include "room/Tutorial.h"
#include "state/GameData.h"
#include "state/ItemNames.h"

using engine::Debug;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

constexpr int kDragSortingOrder = 10;  // on "MOVE", above every other dragged thing

[[nodiscard]] bool IsDragType(ItemActionType type) {
  return type == ItemActionType::move || type == ItemActionType::moveAndChangeSprite ||
         type == ItemActionType::dispose;
}

// Name of the first child of a tutorial anchor, "" when it has none.
[[nodiscard]] std::string FirstChildName(const GameObject* anchor) {
  if (!anchor || anchor->transform()->childCount() == 0) return {};
  return anchor->transform()->GetChild(0)->gameObject()->name;
}

}  // namespace

void Item::OnPointerClick(const engine::PointerEventData& data) {
  // A lifted thing goes where the next tap lands, on this item or beside it.
  if (TapPlacement::Holding()) {
    if (TapPlacement::IsLifted(*gameObject())) TapPlacement::PutBack();
    else TapPlacement::DropAt(engine::ScreenToWorldPoint(data.position, 100));
    return;
  }
  const RoomInputState room = RoomInputNow();
  if (bTaskCompleted || !RoomTakesMove(room, RoomMove::tapItem)) return;
  if (room.lesson) {
    TutorialTap();
    return;
  }
  if (GameData::bOutOfTime) return;
  if (IsDragType(itemActionType)) {
    if (TapPlacement::Enabled() && !bMovingBack) LiftByTap();
    return;
  }
  switch (itemActionType) {
    case ItemActionType::rotate:
      Rotate();
      PlayToolClick();
      break;
    case ItemActionType::changeSprite: ChangeSprite(); break;
    case ItemActionType::eraseSprite: EraseSprite(); break;
    default: break;
  }
}

void Item::TutorialTap() {
  const Tutorial* tutorial = Tutorial::Instance;
  if (itemActionType != ItemActionType::changeSprite || !tutorial || gameObject()->name != FirstChildName(tutorial->F2Start))
    return;
  Tutorial::TutorialPhase = LessonPhase::tapDone;
  ChangeSprite();
  PlayToolClick();
}

// Raised on the drag layer with the highlight, as a drag shows it, and
// left where it lies until the next tap.
void Item::LiftByTap() {
  PlayToolClick();
  bCleaning = false;
  if (auto* r = Renderer()) {
    r->sortingOrder = kDragSortingOrder;
    r->SetSortingLayerName("MOVE");
  }
  SetGlow();
  transform()->SetPosition(transform()->position() + Vector3{0, kLiftRaise, 0});
  TapPlacement::Lift(*gameObject(), *this);
}

void Item::LeaveLift() {
  transform()->SetLocalPosition(StartPosition);
  ReleaseGlow();
  RestoreSorting();
}

void Item::DropFromLift(Vector3 world) {
  if (bTaskCompleted) return;
  FollowBorderMarker();
  transform()->SetPosition({world.x > LeftBorder ? world.x : LeftBorder, world.y < TopBorder ? world.y : TopBorder, 0});
  if (GameData::bOutOfTime) {
    StartCoroutine("MoveBack");
    return;
  }
  JudgeDrop();
}

void Item::OnBeginDrag(const engine::PointerEventData& data) {
  TapPlacement::PutBack();  // a drag always wins over a lifted thing
  const RoomInputState room = RoomInputNow();
  if (bTaskCompleted || !RoomTakesMove(room, RoomMove::dragItem) || bMovingBack || GameData::bOutOfTime) return;
  if (room.lesson) {
    Tutorial* tutorial = Tutorial::Instance;
    if (!tutorial || !tutorial->F3Start || tutorial->F3Start->transform()->childCount() != 1 ||
        gameObject()->name != FirstChildName(tutorial->F3Start))
      return;
    // Taking the item from the demonstrating hand starts the lesson at once.
    tutorial->EndDemonstration();
  }
  PlayToolClick();
  if (!IsDragType(itemActionType)) return;
  bCleaning = false;
  bDrag = true;
  diffPos = transform()->position() - engine::ScreenToWorldPoint(data.position, 0);
  diffPos.z = 0;
  FollowBorderMarker();
  if (auto* r = Renderer()) {
    r->sortingOrder = kDragSortingOrder;
    r->SetSortingLayerName("MOVE");
  }
  SetGlow();
}

Vector3 Item::PointerAtItem(const engine::PointerEventData& data) const {
  return engine::ScreenToWorldPoint(data.position, 100) + diffPos;
}

void Item::FollowBorderMarker() {
  if (const GameObject* marker = BorderMarker.get()) {
    const Vector3 corner = marker->transform()->position();
    TopBorder = corner.y;
    LeftBorder = corner.x;
  }
}

void Item::OnDrag(const engine::PointerEventData& data) {
  if (!bDrag || bTaskCompleted || GameData::bOutOfTime) return;
  FollowBorderMarker();
  const Vector3 p = PointerAtItem(data);
  // Only the tool column (left) and the HUD (top) need keeping clear.
  const float x = p.x > LeftBorder ? p.x : LeftBorder;
  const float y = p.y < TopBorder ? p.y : TopBorder;
  transform()->SetPosition({x, y, 0});
}

void Item::OnEndDrag(const engine::PointerEventData& /*data*/) {
  // Whatever happened meanwhile, the finger is off: no drag is left open.
  const bool dragging = bDrag;
  bDrag = false;
  if (!dragging || bTaskCompleted) return;
  if (GameData::bOutOfTime) {
    StartCoroutine("MoveBack");
    return;
  }
  JudgeDrop();
}

void Item::JudgeDrop() {
  switch (itemActionType) {
    case ItemActionType::dispose: DropOnBin(); break;
    case ItemActionType::move:
    case ItemActionType::moveAndChangeSprite: DropOnAnchor(); break;
    default: break;
  }
}

void Item::DropOnBin() {
  const auto bins = engine::Physics2D::OverlapCircleAll(transform()->position().xy(), kBinRadius,
                                                        engine::LayerMask::GetMask("Trash"));
  if (bins.empty()) {
    Refuse();
    return;
  }
  // Locked from here on: with its collider live and bTaskCompleted clear,
  // the fading rubbish could be picked up and binned again, and every drop
  // would report one more task than the room has.
  bTaskCompleted = true;
  SwitchOffCollider();
  StartCoroutine(FadeOutSprite(0, 0.2f));
}

bool Item::IsFree(const Transform* anchor) { return anchor && anchor->childCount() == 0; }

bool Item::InReach(const Transform* anchor) const {
  return engine::Distance(transform()->position(), anchor->position()) < SnapItemOffset;
}

GameObject* Item::LiveHolder() const { return itemHolder.empty() ? nullptr : GameObject::Find(itemHolder); }

void Item::DropOnAnchor() {
  if (IsFree(EndPosition) && InReach(EndPosition)) {
    if (!itemHolder.empty() && !LiveHolder()) {
      Refuse();
      return;
    }
    StartCoroutine("SnapToPosition");
    if (Tutorial::TutorialPhase == LessonPhase::dragWait) Tutorial::TutorialPhase = LessonPhase::dragDone;
    return;
  }
  const auto names = SplitDroppingEmpty(alternativePrefabsName);
  for (size_t i = 0; i < alternativeEndPositions.size(); ++i) {
    Transform* anchor = alternativeEndPositions[i];
    if (!IsFree(anchor) || !InReach(anchor)) continue;
    EndPosition = anchor;
    if (i < names.size()) {
      selectedAltPrefabName = names[i];
    } else {
      Debug::LogWarning("Item " + gameObject()->name + ": no template name for alternative anchor " + anchor->gameObject()->name);
      selectedAltPrefabName.clear();
    }
    StartCoroutine("SnapToPosition");
    return;
  }
  Refuse();
}

void Item::Refuse() {
  ShowRefusal();
  StartCoroutine("MoveBack");
}
