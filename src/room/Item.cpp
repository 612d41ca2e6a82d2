// Item: see the header. The pointer handlers judge the move; the timed
// sequences below them play the finishing and report the task.
#include "room/Item.h"

#include "frontend/MenuManager.h"
#include "frontend/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/input/CameraView.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "room/CleaningTool.h"
#include "room/Glow.h"
#include "room/RoomScene.h"
#include "room/SteppedApproach.h"
#include "room/Tutorial.h"
#include "state/GameData.h"
#include "state/ItemNames.h"

using engine::Debug;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

constexpr int kDragSortingOrder = 10;  // on "MOVE", above every other dragged thing
constexpr int kApproachSteps = 10;
constexpr float kApproachIncrement = 0.1f;
constexpr float kApproachStepWait = 0.02f;
constexpr float kSettleSeconds = 0.5f;  // a finished item keeps Item::bCleaning this long
constexpr float kFadeStepSeconds = 0.05f;
constexpr int kMaxTurnFrames = 999;     // ends a stalled turn

void PlayToolClick() {
  if (auto* sound = SoundManager::Instance()) sound->Play_ToolClick();
}
void PlayError() {
  if (auto* sound = SoundManager::Instance()) sound->Play_Error();
}

[[nodiscard]] bool IsDragType(ItemActionType type) {
  return type == ItemActionType::move || type == ItemActionType::moveAndChangeSprite ||
         type == ItemActionType::dispose;
}

[[nodiscard]] Glow* FindGlow() {
  GameObject* glow = GameObject::Find("GLOW");
  Glow* behaviour = glow ? glow->GetComponent<Glow>() : nullptr;
  if (!behaviour) Debug::LogWarning("Item: no \"GLOW\" object with a Glow in the scene");
  return behaviour;
}

// Name of the first child of a tutorial anchor, "" when it has none.
[[nodiscard]] std::string FirstChildName(const GameObject* anchor) {
  if (!anchor || anchor->transform()->childCount() == 0) return {};
  return anchor->transform()->GetChild(0)->gameObject()->name;
}

// A tidy copy is only a picture: it must not take touches or act as an item.
void MakeInert(GameObject* object) {
  if (auto* collider = object->GetComponent<engine::Collider2D>()) collider->enabled = false;
  if (auto* item = object->GetComponent<Item>()) item->SetEnabled(false);
}

}  // namespace

Item::Item() {
  OnMessage("FadeOut_CleaningTool", &Item::FadeOut_CleaningTool);
  OnRoutine("SnapToPosition", &Item::SnapToPosition);
  OnRoutine("MoveBack", &Item::MoveBack);
  OnRoutine("CiscenjeJeUToku", &Item::CiscenjeJeUToku);
}

Vector3 Item::StartWorldPosition() const { return FromParentSpace(transform(), StartPosition); }

void Item::Start() {
  bCleaning = false;
  if (auto* r = Renderer()) sortingOrder = r->sortingOrder;
}

void Item::Update() {
  if (GameData::bOutOfTime && bDrag) {
    StartCoroutine("MoveBack");
    bDrag = false;
  }
}

// --- input ---------------------------------------------------------------

bool Item::InputBlocked() const {
  return bTaskCompleted || RoomScene::bPause || CleaningTool::activeToolNo > 0 || !MenuManager::activeMenu.empty();
}

bool Item::InTutorial() { return Tutorial::bTutorial && GameData::TutorialShown == 0; }

void Item::OnPointerClick(const engine::PointerEventData& /*data*/) {
  if (InputBlocked()) return;
  if (InTutorial()) {
    TutorialTap();
    return;
  }
  if (GameData::bOutOfTime) return;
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
  if (Tutorial::TutorialPhase != LessonPhase::tapWait || itemActionType != ItemActionType::changeSprite || !tutorial ||
      gameObject()->name != FirstChildName(tutorial->F2Start))
    return;
  Tutorial::TutorialPhase = LessonPhase::tapDone;
  ChangeSprite();
  PlayToolClick();
}

void Item::OnBeginDrag(const engine::PointerEventData& data) {
  if (InputBlocked() || bMovingBack || GameData::bOutOfTime) return;
  if (InTutorial()) {
    Tutorial* tutorial = Tutorial::Instance;
    const LessonPhase phase = Tutorial::TutorialPhase;
    if ((phase != LessonPhase::dragWait && phase != LessonPhase::dragDemo) || !tutorial || !tutorial->F3Start ||
        tutorial->F3Start->transform()->childCount() != 1 || gameObject()->name != FirstChildName(tutorial->F3Start))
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
  PlayError();
  StartCoroutine("MoveBack");
}

// --- own operations ------------------------------------------------------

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
    PlayError();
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
    PlayError();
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

// --- helpers of the sequences ---------------------------------------------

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
  if (destroyWithItemHolder) placed->transform()->SetParent(holder->transform(), true);
  if (auto* holderItem = holder->GetComponent<Item>()) {
    holderItem->ContainingItemsList += TidyName(gameObject()->name) + ";";
  } else {
    Debug::LogWarning("Item " + gameObject()->name + ": holder " + itemHolder + " carries no Item");
  }
}

engine::SpriteRenderer* Item::Renderer() const { return gameObject()->GetComponent<engine::SpriteRenderer>(); }

// --- timed sequences -------------------------------------------------------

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
