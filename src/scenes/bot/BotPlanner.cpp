/*
 * Turns the present state of the room's objects into one BotAction per call. Next gathers the
 * waiting items afresh, tries tool wipes first and then taps and drags, while TutorialMove chooses
 * by the lesson's phase. Item and tool moves are built by CleanMove, TapItem and DragItem, which
 * ask PressPoint for a spot a touch would hit and give Kind::None if there is none. Only the
 * refusal counts outlive a call: the caller adds to them through Refused, and Next reads them
 * through GaveUp.
 */
#include "scenes/bot/BotPlanner.h"

#include <array>
#include <optional>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/World.h"
#include "platform/input/Raycaster.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "room/CleaningTool.h"
#include "room/Item.h"
#include "room/RoomScene.h"
#include "room/Tutorial.h"
#include "scenes/bot/BotPointer.h"
#include "state/ItemNames.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Null is accepted, so callers can pass a GetComponent result straight in. An item on its way back
// is left out only for now; it counts again once bMovingBack clears.
bool Unfinished(const Item* item) {
  if (!item || !item->enabled() || item->bTaskCompleted || item->bMovingBack || item->bRotated) return false;
  const GameObject* object = item->gameObject();
  if (object->IsDestroyed() || !object->activeInHierarchy()) return false;
  const auto* collider = object->GetComponent<engine::Collider2D>();
  if (!collider || !collider->IsLive()) return false;
  const auto* renderer = object->GetComponent<engine::SpriteRenderer>();
  return !renderer || (renderer->enabled && renderer->color.a >= 1);  // not fading into the bin
}

// The items of the room picture that still wait for the player, in scene order.
std::vector<Item*> WaitingItems() {
  std::vector<Item*> items;
  GameObject* picture = GameObject::Find("ImageBG");
  if (!picture) return items;
  engine::World::Current().ForEachObject(
      [&](GameObject* o) {
        if (auto* item = o->GetComponent<Item>(); Unfinished(item) && o->transform()->IsChildOf(picture->transform()))
          items.push_back(item);
      },
      false);
  return items;
}

// A point on target where a press really lands on it: the front-most thing
// under the finger is target or part of it.
std::optional<Vector3> PressPoint(GameObject* target) {
  // The object's own position is tried first, then, if it has a box, 25 points spread over it from
  // the middle outwards. An object partly covered by another can so still be pressed on a part
  // that shows.
  std::vector<Vector3> candidates{target->transform()->position()};
  if (const auto* box = target->GetComponent<engine::BoxCollider2D>()) {
    const std::array<engine::Vector2, 4> c = box->WorldCorners();
    for (const float u : {0.5f, 0.3f, 0.7f, 0.15f, 0.85f})
      for (const float v : {0.5f, 0.3f, 0.7f, 0.15f, 0.85f}) {
        // Blending between the corners, not between minimum and maximum, keeps the points inside a
        // turned box as well. For corners (0,0), (0,2), (4,2), (4,0), u = 0.3 and v = 0.7 give
        // bottom (1.2, 0), top (1.2, 2) and the point (1.2, 1.4).
        const engine::Vector2 bottom = c[0] + (c[3] - c[0]) * u, top = c[1] + (c[2] - c[1]) * u;
        candidates.push_back(bottom + (top - bottom) * v);
      }
  }
  for (const Vector3& point : candidates) {
    const auto hits = engine::Raycaster::RaycastAll(BotPointer::ToScreen(point));
    if (!hits.empty() && hits.front().gameObject->transform()->IsChildOf(target->transform())) return point;
  }
  return std::nullopt;
}

// The tool in its slot, ready to be picked up; nullptr while it is away or used up.
CleaningTool* ToolAtHome(int slot) {
  GameObject* mask = GameObject::Find("Tool0" + std::to_string(slot) + "Mask");
  auto* tool = mask ? mask->GetComponentInChildren<CleaningTool>() : nullptr;
  // A tool in use blocks all slots, not just its own, so a second tool is not picked up meanwhile.
  if (!tool || tool->bIskoriscen || tool->bMovingBack || tool->bDrag || CleaningTool::activeToolNo != 0) return nullptr;
  if (engine::Distance2D(tool->transform()->position(), tool->StartWorldPosition()) > 0.01f) return nullptr;
  return tool;
}

// Dirt is matched to its tool by layer: "Tool2Interact" gives slot 2. The result 0 means no slot,
// which CleanMove answers with no move.
int SlotOf(const Item& dirt) {
  for (int slot = 1; slot <= 3; ++slot)
    if (dirt.gameObject()->layer == engine::Layers::NameToLayer("Tool" + std::to_string(slot) + "Interact")) return slot;
  return 0;
}

// An anchor counts as taken as soon as it has a child; a missing anchor is not free either.
bool IsFree(const engine::Transform* anchor) { return anchor && anchor->childCount() == 0; }

// Everything a holder needs is inside it: in its list (changeSprite) or as its children (eraseSprite).
bool Filled(const Item& holder) {
  // A holder that lists no needed items is filled from the start. For changeSprite the search
  // expects a semicolon after each name, the last one included.
  for (const std::string& name : SplitDroppingEmpty(holder.DepnedentItemsList)) {
    if (holder.itemActionType == ItemActionType::eraseSprite) {
      if (!holder.transform()->Find(name)) return false;
    } else if (holder.ContainingItemsList.find(name + ";") == std::string::npos) {
      return false;
    }
  }
  return true;
}

// The waiting list still contains items the planner gave up on, so a holder stays untapped while
// such an item names it.
bool SomeoneStillGoesInto(const Item& holder, const std::vector<Item*>& waiting) {
  for (const Item* item : waiting)
    if (item != &holder && item->itemHolder == holder.gameObject()->name) return true;
  return false;
}

}  // namespace

BotAction BotPlanner::Next() {
  const std::vector<Item*> waiting = WaitingItems();
  // Taps and drags of items wait while a tool is away; the tools go first.
  for (Item* item : waiting)
    if (item->itemActionType == ItemActionType::clean && !GaveUp(item->gameObject()))
      if (BotAction action = CleanMove(*item); action.kind != BotAction::Kind::None) return action;
  // With a tool out, ToolAtHome refuses every slot, so the loop above found nothing; the bot waits
  // for the tool to return.
  if (CleaningTool::activeToolNo != 0) return {};
  for (Item* item : waiting) {
    if (GaveUp(item->gameObject()) || item->itemActionType == ItemActionType::clean) continue;
    const bool holder =
        item->itemActionType == ItemActionType::changeSprite || item->itemActionType == ItemActionType::eraseSprite;
    if (holder && (!Filled(*item) || SomeoneStillGoesInto(*item, waiting))) continue;
    if (BotAction action = ItemMove(*item); action.kind != BotAction::Kind::None) return action;
  }
  return {};
}

// Refusal counts are not consulted here, so a lesson's move is offered again however often it was
// refused.
BotAction BotPlanner::TutorialMove() {
  switch (Tutorial::TutorialPhase) {
    case LessonPhase::toolWait: {
      for (Item* item : WaitingItems())
        if (item->itemActionType == ItemActionType::clean && SlotOf(*item) == 1)
          if (BotAction action = CleanMove(*item, 1); action.kind != BotAction::Kind::None) return action;
      return {};
    }
    case LessonPhase::tapWait:
    case LessonPhase::dragWait: {
      const Tutorial* tutorial = Tutorial::Instance;
      const bool tap = Tutorial::TutorialPhase == LessonPhase::tapWait;
      GameObject* anchor = tutorial ? (tap ? tutorial->F2Start : tutorial->F3Start) : nullptr;
      engine::Transform* child = anchor ? anchor->transform()->GetChild(0) : nullptr;
      Item* item = child ? child->gameObject()->GetComponent<Item>() : nullptr;
      // The item must rest on its anchor, within 0.01 of its origin, so one still gliding back is
      // not grabbed.
      if (!Unfinished(item) || engine::Distance2D(child->localPosition(), Vector3::Zero()) > 0.01f) return {};
      return tap ? TapItem(*item, "the tutorial's tap")
                 : DragItem(*item, item->EndPosition->position(), "the tutorial's drag");
    }
    case LessonPhase::hintWait: {
      GameObject* hint = GameObject::Find("btnHints");
      if (!hint) return {};
      const std::optional<Vector3> at = PressPoint(hint);
      if (!at) return {};
      return {BotAction::Kind::Tap, *at, {}, {}, engine::ObjectRef(hint), "the hint button"};
    }
    default:
      return {};
  }
}

void BotPlanner::Refused(const BotAction& action) {
  GameObject* object = action.judged.get();
  if (!object) return;
  // A reference whose object is gone yields null and matches nothing, so a new object never
  // inherits an old count.
  for (auto& [ref, count] : refusals_)
    if (ref.get() == object) {
      ++count;
      return;
    }
  refusals_.emplace_back(action.judged, 1);
}

bool BotPlanner::GaveUp(const GameObject* object) const {
  // Two refusals still leave the object in play; the third drops it for as long as this planner
  // lives.
  for (const auto& [ref, count] : refusals_)
    if (ref.get() == object) return count >= kMaxRefusals;
  return false;
}

BotAction BotPlanner::CleanMove(Item& dirt, int toolSlot) {
  // A toolSlot of 0 means the slot is read from the dirt's layer.
  const int slot = toolSlot ? toolSlot : SlotOf(dirt);
  CleaningTool* tool = slot ? ToolAtHome(slot) : nullptr;
  if (!tool) return {};
  const std::optional<Vector3> at = PressPoint(tool->gameObject());
  if (!at) return {};
  // The tool is carried but the dirt is judged: repeated failures make the planner drop that dirt,
  // while the tool stays usable for other dirt.
  return {BotAction::Kind::Drag, *at, dirt.transform()->position(), engine::ObjectRef(tool->gameObject()),
          engine::ObjectRef(dirt.gameObject()), "wipe " + dirt.gameObject()->name};
}

BotAction BotPlanner::ItemMove(Item& item) {
  switch (item.itemActionType) {
    case ItemActionType::rotate:
      return TapItem(item, "straighten");
    case ItemActionType::changeSprite:
    case ItemActionType::eraseSprite:
      return TapItem(item, "tidy");
    case ItemActionType::dispose: {
      GameObject* bin = GameObject::Find("Bin");
      return bin ? DragItem(item, bin->transform()->position(), "bin") : BotAction{};
    }
    case ItemActionType::move:
    case ItemActionType::moveAndChangeSprite: {
      if (!item.itemHolder.empty() && !GameObject::Find(item.itemHolder)) return {};  // its holder is not there yet
      // The main anchor is preferred and the alternatives follow in list order. If all are taken
      // there is no move now, but a later call looks again.
      if (IsFree(item.EndPosition)) return DragItem(item, item.EndPosition->position(), "put away");
      for (engine::Transform* anchor : item.alternativeEndPositions)
        if (IsFree(anchor)) return DragItem(item, anchor->position(), "put in the other place");
      return {};
    }
    default:
      return {};
  }
}

BotAction BotPlanner::DragItem(Item& item, Vector3 to, const std::string& why) {
  const std::optional<Vector3> at = PressPoint(item.gameObject());
  if (!at) return {};
  // The target's z is dropped, as a drag only moves things within the room's plane.
  return {BotAction::Kind::Drag, *at, {to.x, to.y, 0}, engine::ObjectRef(item.gameObject()),
          engine::ObjectRef(item.gameObject()), why + " " + item.gameObject()->name};
}

BotAction BotPlanner::TapItem(Item& item, const std::string& why) {
  const std::optional<Vector3> at = PressPoint(item.gameObject());
  if (!at) return {};
  return {BotAction::Kind::Tap, *at, {}, {}, engine::ObjectRef(item.gameObject()), why + " " + item.gameObject()->name};
}
