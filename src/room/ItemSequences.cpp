// Item, its timed sequences: the snap onto an anchor, the slide back, the
// changed item's last moments, the turn and the fade. Each plays the
// finishing and reports the task.
#include "room/Item.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "room/RoomScene.h"
#include "room/SteppedApproach.h"
#include "state/ItemNames.h"

using engine::Debug;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

constexpr int kApproachSteps = 10;
constexpr float kApproachIncrement = 0.1f;
constexpr float kApproachStepWait = 0.02f;
constexpr float kSettleSeconds = 0.5f;  // a finished item keeps Item::bCleaning this long
constexpr float kFadeStepSeconds = 0.05f;
constexpr int kMaxTurnFrames = 999;     // ends a stalled turn

}  // namespace

engine::Routine Item::SnapToPosition() {
  bCleaning = true;
  bTaskCompleted = true;
  RoomScene::bTaskAnim = true;
  ApplyLastTaskRule();
  co_await engine::WaitForEndOfFrame{};
  Transform* anchor = EndPosition;
  // The anchor and the item's parent lie in the same room picture, so the
  // anchor's place in the parent's space holds through a refit of the view.
  co_await SteppedApproach(transform(), InParentSpace(transform(), anchor->position()), kApproachSteps,
                           kApproachIncrement, kApproachStepWait);
  transform()->SetPosition(anchor->position());
  ReportTask();

  if (itemActionType == ItemActionType::moveAndChangeSprite) {
    const std::string name = selectedAltPrefabName.empty() ? TidyName(gameObject()->name) : selectedAltPrefabName;
    if (GameObject* copy = MakeTidyCopy(name)) {
      copy->transform()->SetLocalScale(transform()->localScale() * endScaleFactor);
      copy->transform()->Rotate(endRotation);
      MakeInert(copy);
      if (GameObject* holder = LiveHolder()) RecordInHolder(holder, copy);
    }
    if (auto* r = Renderer()) r->enabled = false;
    bCleaning = false;
    ReleaseGlow();
    GameObject::Destroy(gameObject());
    co_return;
  }

  anchor->SetLocalScale(Vector3::One());
  transform()->SetParent(anchor);
  transform()->SetLocalPosition(Vector3::Zero());
  RestoreSorting();
  transform()->SetAngle(endRotation);
  transform()->SetLocalScale(transform()->localScale() * endScaleFactor);
  SwitchOffCollider();
  SetEnabled(false);
  if (GameObject* holder = LiveHolder()) RecordInHolder(holder, gameObject());
  ReleaseGlow();
  co_await engine::WaitForSeconds{kSettleSeconds};
  bCleaning = false;
}

engine::Routine Item::MoveBack() {
  if (bMovingBack) co_return;
  bMovingBack = true;
  co_await engine::WaitForEndOfFrame{};
  ReleaseGlow();
  co_await SteppedApproach(transform(), StartPosition, kApproachSteps, kApproachIncrement, kApproachStepWait);
  transform()->SetLocalPosition(StartPosition);
  RestoreSorting();
  bMovingBack = false;
}

engine::Routine Item::CiscenjeJeUToku() {
  bCleaning = true;
  co_await engine::WaitForSeconds{kSettleSeconds};
  bCleaning = false;
  const auto* r = Renderer();
  if (r && !r->enabled) GameObject::Destroy(gameObject());
}

engine::Routine Item::RotateSprite(float waitTime, float rotateTime) {
  bTaskCompleted = true;
  RoomScene::bTaskAnim = true;
  bCleaning = true;
  SetGlow();
  ApplyLastTaskRule();
  co_await engine::WaitForSeconds{waitTime};
  float t = 0;
  int frames = 0;
  while (frames <= kMaxTurnFrames && t <= 1) {
    ++frames;
    t += engine::Time::deltaTime() / rotateTime;
    co_await engine::WaitForEndOfFrame{};
    transform()->SetAngle(engine::LerpAngle(startRotation, endRotation, t));
  }
  ReportTask();
  SwitchOffCollider();
  SetEnabled(false);
  ReleaseGlow();
  co_await engine::WaitForSeconds{kSettleSeconds};
  bCleaning = false;
}

engine::Routine Item::FadeOutSprite(float waitTime, float fadeTime) {
  bCleaning = true;
  ApplyLastTaskRule();
  co_await engine::WaitForSeconds{waitTime};
  engine::SpriteRenderer* own = Renderer();
  if (!own) Debug::LogWarning("Item " + gameObject()->name + ": no sprite renderer to fade");
  const float step = kFadeStepSeconds / fadeTime;
  while (own && own->color.a > 0) {
    co_await engine::WaitForSeconds{kFadeStepSeconds};
    // Children take the item's colour: any tint they had turns white. They
    // are looked up at every step, since one may leave or go during the fade.
    const engine::Color c{1, 1, 1, own->color.a - step};
    own->color = c;
    for (const Transform* child : transform()->children())
      if (auto* r = child->gameObject()->GetComponent<engine::SpriteRenderer>()) r->color = c;
  }
  ReportTask();
  ReleaseGlow();
  co_await engine::WaitForSeconds{kSettleSeconds};
  bCleaning = false;
  GameObject::Destroy(gameObject());
}
