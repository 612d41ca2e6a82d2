/*
 * Walks the world's objects and gives each unfinished item under the room picture a slightly
 * larger child sprite drawn behind it, then hides that child once the item no longer counts as
 * left. Start reads the switch once. After that a pass runs the first time, when the completed
 * count changes, and on each update while a task may be finishing.
 */
#include "room/TaskOutlines.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "room/CleaningTool.h"
#include "room/Item.h"
#include "room/RoomScene.h"
#include "state/AccessibilityOptions.h"
#include "state/GameData.h"

namespace {

// A sprite 2 wide gets a box 2.44 wide, so 0.22 shows on each side.
constexpr float kGrowth = 1.22f;  // the outline's box around the sprite
constexpr engine::Color kOutline{1, 1, 1, 0.9f};

bool TaskMayBeFinishing() { return RoomScene::bTaskAnim || Item::bCleaning || CleaningTool::bCleaning; }

engine::GameObject* OutlineOf(engine::GameObject& item, const engine::SpriteRenderer& own) {
  // The outline is built once per item and found by name afterwards, so repeated passes don't
  // stack a second one.
  if (engine::Transform* found = item.transform()->Find(TaskOutlines::kOutlineName)) return found->gameObject();
  if (!own.sprite.valid()) return nullptr;
  engine::GameObject* outline = engine::GameObject::Create(TaskOutlines::kOutlineName, item.transform());
  const engine::Sprite& art = own.sprite;
  auto* drawn = outline->AddComponent<engine::SpriteRenderer>();
  drawn->sprite = engine::Sprite::FromArt("TaskOutline", art.size.x * kGrowth, art.size.y * kGrowth);
  drawn->color = kOutline;
  // Centred on the picture, wherever the sprite's pivot pins it.
  outline->transform()->SetLocalPosition({(0.5f - art.pivot.x) * art.size.x, (0.5f - art.pivot.y) * art.size.y, 0});
  return outline;
}

}  // namespace

void TaskOutlines::Start() { on_ = AccessibilityOptions::Outlines(); }

void TaskOutlines::LateUpdate() {
  if (!on_) return;
  // This has to stay the exact opposite of the test in NextUpdateDue: if that one were narrower, a
  // pass that is due here would be slept through.
  if (shown_ && seenCompleted_ == GameData::CompletedTasks && !TaskMayBeFinishing()) return;
  Refresh();
}

engine::NextStep TaskOutlines::NextUpdateDue() const {
  const bool look = on_ && (!shown_ || seenCompleted_ != GameData::CompletedTasks || TaskMayBeFinishing());
  return look ? engine::NextStep::Now() : engine::NextStep::UntilEvent();
}

void TaskOutlines::Refresh() {
  shown_ = true;
  seenCompleted_ = GameData::CompletedTasks;
  engine::GameObject* room = engine::GameObject::Find("ImageBG");
  if (!room) return;
  engine::World::Current().ForEachObject([room](engine::GameObject* object) {
    auto* item = object->GetComponent<Item>();
    const auto* own = object->GetComponent<engine::SpriteRenderer>();
    if (!item || !own || !object->transform()->IsChildOf(room->transform())) return;
    // An alpha of 0.99 already fails, so the outline goes as soon as the item starts to fade.
    const bool left = item->enabled() && !item->bTaskCompleted && own->enabled && own->color.a >= 1;
    engine::GameObject* outline = left ? OutlineOf(*object, *own) : nullptr;
    if (!left) {
      if (engine::Transform* found = object->transform()->Find(kOutlineName)) found->gameObject()->SetActive(false);
      return;
    }
    if (!outline) return;
    outline->SetActive(true);
    auto* drawn = outline->GetComponent<engine::SpriteRenderer>();
    drawn->sortingLayerID = own->sortingLayerID;  // a held thing draws on another layer
    drawn->sortingOrder = own->sortingOrder - 1;  // behind the thing itself
  }, false);
}
