// Item, the steps its timed sequences share: the last-task pause, the task
// report to the main camera, the sorting after a drag, the collider switch
// and the holder's record of what was put into it (which then draws inside
// the holder, behind its picture).
#include "room/Item.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "room/RoomScene.h"
#include "state/GameData.h"
#include "state/ItemNames.h"

using engine::Debug;
using engine::GameObject;

void Item::ApplyLastTaskRule() const {
  // The last task's animation must not be joined by another move before it counts.
  if (GameData::CompletedTasks + 1 == GameData::TotalTasks) RoomScene::bPause = true;
}

void Item::ReportTask() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) {
    Debug::LogError("Item " + gameObject()->name + ": no main camera to report the task to");
    return;
  }
  camera->gameObject()->SendMessage("TaskCompleted", transform()->position());
}

void Item::RestoreSorting() {
  if (auto* r = Renderer()) {
    r->sortingOrder = sortingOrder;
    r->SetSortingLayerName("Default");
  }
}

void Item::SwitchOffCollider() {
  if (auto* collider = gameObject()->GetComponent<engine::Collider2D>()) collider->enabled = false;
}

void Item::RecordInHolder(GameObject* holder, GameObject* placed) const {
  if (destroyWithItemHolder) {
    placed->transform()->SetParent(holder->transform(), true);
    // Put into it, so drawn behind its front rather than piled before it.
    const auto* front = holder->GetComponent<engine::SpriteRenderer>();
    auto* inside = placed->GetComponent<engine::SpriteRenderer>();
    if (front && inside) {
      inside->sortingLayerID = front->sortingLayerID;
      inside->sortingOrder = front->sortingOrder - 1;
    }
  }
  if (auto* holderItem = holder->GetComponent<Item>()) {
    holderItem->ContainingItemsList += TidyName(gameObject()->name) + ";";
  } else {
    Debug::LogWarning("Item " + gameObject()->name + ": holder " + itemHolder + " carries no Item");
  }
}

engine::SpriteRenderer* Item::Renderer() const { return gameObject()->GetComponent<engine::SpriteRenderer>(); }
