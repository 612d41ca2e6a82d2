// CleaningTool: see the header.
#include "room/CleaningTool.h"

#include <string>
#include <vector>

#include "frontend/SoundManager.h"
#include "frontend/ui/RefusalCue.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/CameraView.h"
#include "platform/input/PointerEventData.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "room/RoomInputGate.h"
#include "room/RoomScene.h"
#include "room/SteppedApproach.h"
#include "room/Tutorial.h"
#include "state/GameData.h"

using engine::Debug;
using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kStepWait = 0.02f;
constexpr int kCleanSteps = 6;       // the approach onto the dirt
constexpr float kCleanIncrement = 0.2f;
constexpr int kHomeSteps = 10;       // the flight home
constexpr float kHomeIncrement = 0.1f;
constexpr engine::Color kLiftedSlot{1, 0.92f, 0.55f, 0.95f};  // a warm light behind a lifted tool

void PlayToolClick() {
  if (auto* sound = SoundManager::Instance()) sound->Play_ToolClick();
}
void PlayError() {
  if (auto* sound = SoundManager::Instance()) sound->Play_Error();
}

}  // namespace

std::array<ToolType, 3> CleaningTool::ReturnRoomTools(int room) {
  if (room >= 1 && room <= 8) return {ToolType::duster, ToolType::brush, ToolType::sponge};
  return {ToolType::none, ToolType::none, ToolType::none};
}

// Registers the name so that StartCoroutine("MoveBack") can be called without a routine.
// CleanAndMoveBack needs a target and is passed in ready made instead.
CleaningTool::CleaningTool() { OnRoutine("MoveBack", &CleaningTool::MoveBack); }

// Converted at each call, so the result follows the slot when its parent is moved or scaled.
Vector3 CleaningTool::StartWorldPosition() const {
  return StartParent ? StartParent->TransformPoint(StartPosition) : StartPosition;
}

void CleaningTool::Start() {
  bCleaning = false;
  bDrag = false;
  // Holds the slot number of the tool that is out, and 0 when none is. It is set on a grab or a
  // tap's drop and cleared on landing.
  activeToolNo = 0;
  if (auto* rect = gameObject()->GetComponent<engine::RectTransform>()) {
    if (toolType == ToolType::duster || toolType == ToolType::sponge || toolType == ToolType::brush)
      rect->SetAnchoredPosition({0, 0});
    else if (toolType == ToolType::broom)
      rect->SetAnchoredPosition({48, 69});
  }
  // Recorded after the anchoring above, so that home is the corrected place and not the one the
  // scene was saved with.
  StartPosition = transform()->localPosition();
  StartParent = transform()->parent();
  GameObject* active = GameObject::Find("ActiveTool");
  ActiveToolParent = active ? active->transform() : nullptr;
  if (!ActiveToolParent) Debug::LogError("CleaningTool: no \"ActiveTool\" object in the scene");
  if (ToolNo < 1 || ToolNo > 3) Debug::LogError("CleaningTool: slot number " + std::to_string(ToolNo) + " is not 1 to 3");
}

void CleaningTool::Update() {
  // Time running out takes the tool from the finger. Clearing bDrag makes this happen once and
  // turns later OnDrag calls into no-ops.
  if (GameData::bOutOfTime && bDrag) {
    StartCoroutine("MoveBack");
    bDrag = false;
  }
}

engine::NextStep CleaningTool::NextUpdateDue() const {
  // Update has work only during a drag, so no frame is asked for otherwise.
  return bDrag ? engine::NextStep::Now() : engine::NextStep::UntilEvent();
}

bool CleaningTool::Holding() const { return !bIskoriscen && bDrag && activeToolNo == ToolNo; }

void CleaningTool::FollowPointer(const engine::PointerEventData& data) {
  // diffPos keeps the gap from the grab: a tool at x 2 taken with the finger at x 1.5 has 0.5, so
  // a finger at x 4 puts it at 4.5.
  transform()->SetPosition(engine::ScreenToWorldPoint(data.position, 100) + diffPos);
}

void CleaningTool::OnBeginDrag(const engine::PointerEventData& data) {
  TapPlacement::PutBack();  // a drag always wins over a lifted thing
  if (GameData::bOutOfTime || bDrag) return;
  bCleaning = false;
  const RoomInputState room = RoomInputNow();
  if (!RoomTakesMove(room, RoomMove::dragTool, ToolNo)) {
    RefusalCue::Play(*gameObject());
    return;
  }
  // A tool on its way home is caught out of the air; in a lesson it lands
  // first, as the lesson's steps wait for it to be home.
  const bool catchable = flyingHome_ && !room.lesson && activeToolNo == ToolNo;
  // A tool in flight still has activeToolNo set. With tool 2 flying home, grabbing tool 2 passes,
  // while grabbing tool 1 is refused until the landing. A used-up tool is refused even in flight.
  if (bIskoriscen || (!catchable && (bMovingBack || activeToolNo != 0))) {
    RefusalCue::Play(*gameObject());
    return;
  }
  // Must come before the drag state is set below, because it resets activeToolNo to 0.
  if (catchable) CatchInFlight();
  // Grabbing the duster off the demonstrating hand starts the lesson at once.
  if (room.lesson && Tutorial::Instance) Tutorial::Instance->EndDemonstration();
  PlayToolClick();
  bDrag = true;
  diffPos = transform()->position() - engine::ScreenToWorldPoint(data.position, 0);
  // The offset shifts the tool only across the view; its depth comes from FollowPointer.
  diffPos.z = 0;
  if (ActiveToolParent) transform()->SetParent(ActiveToolParent, true);
  activeToolNo = ToolNo;
}

void CleaningTool::OnDrag(const engine::PointerEventData& data) {
  if (Holding()) FollowPointer(data);
}

void CleaningTool::OnEndDrag(const engine::PointerEventData& data) {
  // Whatever happened meanwhile, the finger is off: no drag is left open.
  const bool holding = Holding();
  bDrag = false;
  if (GameData::bOutOfTime) {
    StartCoroutine("MoveBack");
    return;
  }
  if (!holding) return;
  FollowPointer(data);
  transform()->SetLocalScale(Vector3::One());
  CleanHere();
}

void CleaningTool::OnPointerClick(const engine::PointerEventData& data) {
  // While something is lifted, a tap finishes that move: on the lifted tool itself it puts it
  // back, on any other tool it drops the lifted thing at the tapped point.
  if (TapPlacement::Holding()) {
    if (TapPlacement::IsLifted(*gameObject())) TapPlacement::PutBack();
    else TapPlacement::DropAt(engine::ScreenToWorldPoint(data.position, 100));
    return;
  }
  if (!TapPlacement::Enabled() || GameData::bOutOfTime || bDrag) return;
  const RoomInputState room = RoomInputNow();
  if (room.lesson) return;  // the tutorial teaches the drag
  // Stricter than a drag: a tool flying home still has activeToolNo set, so a tap is refused and
  // does not catch it.
  if (!RoomTakesMove(room, RoomMove::dragTool, ToolNo) || bIskoriscen || bMovingBack || activeToolNo != 0) {
    RefusalCue::Play(*gameObject());
    return;
  }
  PlayToolClick();
  bCleaning = false;
  ShowLifted(true);
  // The lift leaves the tool in its slot and activeToolNo at 0; only the slot lights up.
  // DropFromLift claims the tool later.
  TapPlacement::Lift(*gameObject(), *this);
}

void CleaningTool::LeaveLift() { ShowLifted(false); }

// Out of its slot and onto the point, then judged as a drag's drop there.
void CleaningTool::DropFromLift(Vector3 world) {
  // Done before the checks, so the slot loses its light even when the drop is given up. The checks
  // are repeated because time may have run out or another tool gone out since the lift.
  ShowLifted(false);
  if (GameData::bOutOfTime || bIskoriscen || activeToolNo != 0) return;
  if (ActiveToolParent) transform()->SetParent(ActiveToolParent, true);
  activeToolNo = ToolNo;
  transform()->SetPosition(world);
  transform()->SetLocalScale(Vector3::One());
  CleanHere();
}

void CleaningTool::ShowLifted(bool lifted) {
  auto* slot = StartParent ? StartParent->gameObject()->GetComponent<engine::Image>() : nullptr;
  if (!slot) return;
  // The colour is saved only when the slot is not yet lit; a second lift would otherwise save the
  // highlight as the normal colour.
  if (lifted && !slotLit_) slotColor_ = slot->color;
  slot->color = lifted ? kLiftedSlot : slotColor_;
  slotLit_ = lifted;
}

// Judges a drop by what lies under the tool, for drags and taps alike. A miss sounds the error and
// sends the tool home; a hit fades every piece of dirt in reach, spends the uses and starts the
// cleaning routine.
void CleaningTool::CleanHere() {

  std::vector<engine::Collider2D*> dirt;
  // Each slot has its own layer, such as "Tool2Interact" for slot 2. A slot number outside 1 to 3
  // finds no dirt, which also keeps the index ToolNo - 1 below in range.
  if (ToolNo >= 1 && ToolNo <= 3) {
    const std::string layer = "Tool" + std::to_string(ToolNo) + "Interact";
    dirt = engine::Physics2D::OverlapCircleAll(transform()->position().xy(), kCleanRadius,
                                               engine::LayerMask::GetMask(layer));
  }
  if (dirt.empty()) {
    PlayError();
    RefusalCue::Play(*gameObject());
    StartCoroutine("MoveBack");
    return;
  }
  int& usesLeft = RoomScene::ToolActionsLeft[static_cast<size_t>(ToolNo - 1)];
  for (engine::Collider2D* collider : dirt) {
    collider->gameObject()->SendMessage("FadeOut_CleaningTool");
    // Each piece costs one use: with 3 left, two pieces leave 1; with 2 left, they reach 0 and the
    // tool is used up. It still finishes this cleaning and its flight home.
    if (--usesLeft <= 0) bIskoriscen = true;
  }
  engine::Transform* animated = transform()->GetChild(0);
  auto* animator = animated ? animated->gameObject()->GetComponent<engine::Animator>() : nullptr;
  if (animator) animator->SetTrigger(CleanTrigger());
  else Debug::LogWarning("CleaningTool " + gameObject()->name + ": no animator on its first child");
  // With several pieces in reach the tool goes to the last one found; the miss branch above
  // guarantees there is one.
  const Vector3 target = dirt.back()->gameObject()->transform()->position() + TargetOffset();
  // Started under a name so that CatchInFlight can stop it.
  StartCoroutine("CleanAndMoveBack", CleanAndMoveBack(target));
  // Only a lesson waiting for this step moves on; a drop in another phase leaves the phase alone.
  if (RoomInputNow().lesson && Tutorial::TutorialPhase == LessonPhase::toolWait) Tutorial::TutorialPhase = LessonPhase::toolDone;
}

const char* CleaningTool::CleanTrigger() const {
  switch (toolType) {
    case ToolType::sponge: return "tUpDownClean";
    case ToolType::brush: return "tLeftRightClean";
    default: return "tDusterClean";
  }
}

// Where the tool's working end meets the dirt.
Vector3 CleaningTool::TargetOffset() const {
  switch (toolType) {
    case ToolType::brush: return {0, 0.3f, 0};
    case ToolType::duster: return {-0.2f, 0, 0};
    default: return {};
  }
}

void CleaningTool::StartMoveBack() { StartCoroutine("MoveBack"); }

void CleaningTool::SetSlotLook(bool on) {
  if (!StartParent) return;
  // The mask would clip the tool flying in from outside the slot.
  if (auto* mask = StartParent->gameObject()->GetComponent<engine::Mask>()) mask->enabled = on;
  if (auto* image = StartParent->gameObject()->GetComponent<engine::Image>()) image->enabled = on;
}

// Stops the flight where it is, and what would have followed the landing:
// the tool leaves its slot again as a fresh drag does.
void CleaningTool::CatchInFlight() {
  // FlyHome may be running under either routine, so both are stopped. Their closing lines then
  // never run, and the flags and slot look they would have restored are reset here by hand.
  StopCoroutine("CleanAndMoveBack");
  StopCoroutine("MoveBack");
  flyingHome_ = false;
  bMovingBack = false;
  bCleaning = false;
  SetSlotLook(true);
  activeToolNo = 0;
}

engine::Routine CleaningTool::FlyHome() {
  // StartPosition is local to the slot, so the tool has to be its child again before the approach
  // can aim there.
  if (StartParent) transform()->SetParent(StartParent, true);
  SetSlotLook(false);
  // From here until the approach ends, OnBeginDrag may catch the tool.
  flyingHome_ = true;
  co_await engine::WaitForEndOfFrame{};
  co_await SteppedApproach(transform(), StartPosition, kHomeSteps, kHomeIncrement, kStepWait);
  flyingHome_ = false;
  // Puts the tool exactly at home, whatever distance the steps left.
  transform()->SetLocalPosition(StartPosition);
  SetSlotLook(true);
  // Released last, after the slot looks normal again; from now on another tool can be taken.
  activeToolNo = 0;
}

engine::Routine CleaningTool::CleanAndMoveBack(Vector3 poz2) {
  RoomScene::bTaskAnim = true;
  bCleaning = true;
  // Held in the drag parent's space, which the view refit scales with the
  // room, so the dirt's place holds if the window changes on the way.
  co_await SteppedApproach(transform(), InParentSpace(transform(), poz2), kCleanSteps, kCleanIncrement, kStepWait);
  co_await engine::WaitForSeconds{0.1f};
  co_await engine::WaitForEndOfFrame{};
  engine::Transform* animated = transform()->GetChild(0);
  const auto* animator = animated ? animated->gameObject()->GetComponent<engine::Animator>() : nullptr;
  // Read after the approach and the pauses, because the length is that of the state current at
  // this moment. Without an animator there is nothing to wait for.
  co_await engine::WaitForSeconds{animator ? animator->GetCurrentStateLength() : 0.0f};
  co_await FlyHome();
  // Checked after the landing, so the slot's inactive picture appears only once the tool is back.
  // A used-up tool cannot be caught in flight, so this step is not cut off by a grab.
  if (bIskoriscen) {
    engine::Transform* slotHolder = StartParent ? StartParent->parent() : nullptr;
    engine::Transform* inactive = slotHolder ? slotHolder->Find("toolInactive") : nullptr;
    if (inactive) {
      inactive->gameObject()->SetActive(true);  // scenes may keep it off by the object or by the image
      if (auto* image = inactive->gameObject()->GetComponent<engine::Image>()) image->enabled = true;
    } else {
      Debug::LogWarning("CleaningTool " + gameObject()->name + ": no \"toolInactive\" beside its slot");
    }
  }
  co_await engine::WaitForSeconds{0.5f};
  bCleaning = false;
}

engine::Routine CleaningTool::MoveBack() {
  co_await engine::WaitForEndOfFrame{};
  // A second request during a flight started here ends at once, so two flights do not move the
  // tool together.
  if (bMovingBack) co_return;
  // Set only around this flight, not the one CleanAndMoveBack makes; there activeToolNo is what
  // blocks a tap or another tool.
  bMovingBack = true;
  co_await FlyHome();
  bMovingBack = false;
}
