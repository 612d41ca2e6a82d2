// Item, its own operations: the turn, the change into the tidy version, the
// erasing fade, the cleaning tool's message and the "GLOW" highlight.
#include "room/Item.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "room/Glow.h"
#include "room/RoomScene.h"
#include "state/ItemNames.h"

using engine::Debug;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

[[nodiscard]] Glow* FindGlow() {
  GameObject* glow = GameObject::Find("GLOW");
  Glow* behaviour = glow ? glow->GetComponent<Glow>() : nullptr;
  if (!behaviour) Debug::LogWarning("Item: no \"GLOW\" object with a Glow in the scene");
  return behaviour;
}

}  // namespace

void Item::Rotate() {
  if (bRotated) return;
  bRotated = true;
  StartCoroutine(RotateSprite(0.05f, 0.2f));
}

bool Item::DependenciesMet(bool asChildren) const {
  for (const std::string& name : SplitDroppingEmpty(DepnedentItemsList)) {
    bool found = false;
    if (asChildren) {
      for (const Transform* child : transform()->children()) found = found || child->gameObject()->name == name;
    } else {
      // A plain substring test: "Cup;" is also found in "TeaCup;".
      found = ContainingItemsList.find(name + ";") != std::string::npos;
    }
    if (!found) return false;
  }
  return true;
}

GameObject* Item::MakeTidyCopy(const std::string& name) const {
  GameObject* copy = engine::Resources::Instantiate("Items/Room" + std::to_string(RoomScene::selectedRoom) + "/" + name);
  if (!copy) return nullptr;  // Resources has logged the missing template
  if (!EndPosition) {
    Debug::LogError("Item " + gameObject()->name + ": no end anchor for " + name);
    GameObject::Destroy(copy);
    return nullptr;
  }
  EndPosition->SetLocalScale(Vector3::One());
  copy->transform()->SetParent(EndPosition);
  copy->transform()->SetLocalPosition(Vector3::Zero());
  return copy;
}

void Item::ChangeSprite() {
  if (!DependenciesMet(false)) {
    ShowRefusal();
    return;
  }
  ApplyLastTaskRule();
  Transform* t = transform();
  t->SetLocalScale(t->localScale() * endScaleFactor);
  if (GameObject* copy = MakeTidyCopy(TidyName(gameObject()->name))) {
    // The factor goes on twice, over the item's already scaled size, as the
    // rooms' scale factors were set with.
    copy->transform()->SetLocalScale(t->localScale() * endScaleFactor);
    copy->transform()->Rotate(endRotation);
    MakeInert(copy);
  }
  bTaskCompleted = true;
  RoomScene::bTaskAnim = true;
  ReportTask();
  PlayToolClick();
  StartCoroutine("CiscenjeJeUToku");
  if (auto* r = Renderer()) r->enabled = false;
}

void Item::EraseSprite() {
  if (!DependenciesMet(true)) {
    ShowRefusal();
    return;
  }
  PlayToolClick();
  bTaskCompleted = true;
  RoomScene::bTaskAnim = true;
  SetGlow();
  SwitchOffCollider();
  StartCoroutine(FadeOutSprite(0, 1));
}

void Item::FadeOut_CleaningTool() {
  SwitchOffCollider();
  StartCoroutine(FadeOutSprite(0.3f, 1));
}

void Item::SetGlow() {
  if (Glow* glow = FindGlow()) glow->ActiveItem = engine::ObjectRef(gameObject());
}

void Item::ReleaseGlow() {
  if (Glow* glow = FindGlow()) glow->ActiveItem = engine::ObjectRef();
}

// A tidy copy is only a picture: it must not take touches or act as an item.
void Item::MakeInert(GameObject* object) {
  if (auto* collider = object->GetComponent<engine::Collider2D>()) collider->enabled = false;
  if (auto* item = object->GetComponent<Item>()) item->SetEnabled(false);
}
