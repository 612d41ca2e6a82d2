// Tutorial: see the header. Each lesson is one routine; TutorialProgress
// picks it by phase and a lesson restarts TutorialProgress to move on (or to
// repeat its demonstration), so the sequence only ever runs forward.
#include "room/Tutorial.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "room/CleaningTool.h"
#include "room/Item.h"
#include "state/GameData.h"

using engine::Debug;
using engine::Transform;
using engine::Vector3;
using engine::WaitForSeconds;

namespace {

// SlidePointer adds the frame time until t passes this, while the interpolation is clamped at 1.
// With frames of 0.25 s, t runs 0.25, 0.5, 0.75, 1.0, 1.25: the fourth step reaches the end and
// the fifth holds there.
constexpr float kSlideEnd = 1.1f;  // a slide moves for 1 s and rests 0.1 s
const Vector3 kMirrored{-1, 1, 1};  // the hand pointing the other way

[[nodiscard]] Vector3 PositionOf(const engine::GameObject* object) { return object->transform()->position(); }

}  // namespace

// Restart starts the sequence by this name, so the two strings must match.
Tutorial::Tutorial() { OnRoutine("TutorialProgress", &Tutorial::TutorialProgress); }

// Instance is cleared only if it still points here, because a newer Tutorial's Start may already
// have replaced it.
Tutorial::~Tutorial() {
  if (Instance == this) Instance = nullptr;
}

void Tutorial::Start() {
  Instance = this;
  // All places are checked before the first lesson, since a lesson that finds its place missing
  // just returns and the sequence would stop halfway. TutorialShown is left untouched here.
  if (!CanTeach()) {
    Debug::LogWarning("Tutorial: this room has no place for every lesson; the tutorial waits for another room");
    bTutorial = false;
    DestroyTut();
    return;
  }
  if (animPointer) animPointer->gameObject()->SetActive(true);
  else Debug::LogError("Tutorial: no hand pointer wired");
  if (GameData::TutorialShown == 0 || GameData::TestTutorial) {
    if (GameData::TestTutorial) GameData::TutorialShown = 0;
    TutorialPhase = LessonPhase::toolDemo;
    Restart();
  }
  if (btnHints) btnHints->interactable = false;
}

bool Tutorial::CanTeach() const { return F1Start && F1End && F2Start && F3Start && F3End && F4Start; }

// Only the two drag demonstrations have a waiting phase to jump to; in any other phase this
// returns before it stops anything.
void Tutorial::EndDemonstration() {
  LessonPhase waiting = LessonPhase::none;
  if (TutorialPhase == LessonPhase::toolDemo) waiting = LessonPhase::toolWait;
  else if (TutorialPhase == LessonPhase::dragDemo) waiting = LessonPhase::dragWait;
  else return;
  // The running show must stop first, or it would go on moving the pointer beside the sequence
  // started below.
  StopAllCoroutines();
  if (animPointer) {
    // The show can be cut off between any two of its triggers, so all three are withdrawn before
    // the fade is asked for.
    for (const char* trigger : {"tStart", "tDrag", "tRelease"}) animPointer->ResetTrigger(trigger);
    animPointer->SetTrigger("tFadeOut");  // the hand steps back while the player tries
  }
  // The phase is set before Restart because the new sequence reads it in its first step, which
  // runs at once.
  TutorialPhase = waiting;
  Restart();  // the lesson, entered in its waiting phase, skips its show
}

void Tutorial::DestroyTut() {
  if (animPointer) {
    Transform* overlay = animPointer->transform()->parent();
    // Destroying the overlay takes the hand with it; a hand without a parent is destroyed by
    // itself.
    engine::GameObject::Destroy(overlay ? overlay->gameObject() : animPointer->gameObject());
  }
  StopAllCoroutines();
  SetEnabled(false);
}

// This does not stop a sequence that is already running, so a lesson calls it only when its own
// work is done.
void Tutorial::Restart() { StartCoroutine("TutorialProgress"); }

// The comparisons rely on the order of LessonPhase: a phase past one lesson's wait falls through
// to the next lesson. A new phase must therefore be inserted at its place in the sequence.
engine::Routine Tutorial::TutorialProgress() {
  if (!animPointer) co_return;
  if (TutorialPhase <= LessonPhase::toolWait) co_await LessonTool();
  else if (TutorialPhase <= LessonPhase::tapWait) co_await LessonTap();
  else if (TutorialPhase <= LessonPhase::dragWait) co_await LessonDrag();
  else if (TutorialPhase <= LessonPhase::hintWait) co_await LessonHint();
}

Transform* Tutorial::Pointer() const { return animPointer->transform(); }

// The old trigger is withdrawn before the new one is set; a null name skips that half.
void Tutorial::Trigger(const char* set, const char* reset) {
  if (reset) animPointer->ResetTrigger(reset);
  if (set) animPointer->SetTrigger(set);
}

bool Tutorial::ToolHeld() const { return ct1 && ct1->bDrag; }

CleaningTool* Tutorial::SlotOneTool() const {
  const Transform* slot = F1Start ? F1Start->transform()->Find("Tool01Mask") : nullptr;
  const Transform* tool = slot && slot->childCount() > 0 ? slot->GetChild(0) : nullptr;
  return tool ? tool->gameObject()->GetComponent<CleaningTool>() : nullptr;
}

// The item is looked up afresh on each call, so an empty anchor gives nullptr and ItemHeld then
// answers false.
Transform* Tutorial::DragItem() const {
  return F3Start && F3Start->transform()->childCount() > 0 ? F3Start->transform()->GetChild(0) : nullptr;
}

bool Tutorial::ItemHeld() const {
  const Transform* item = DragItem();
  const Item* behaviour = item ? item->gameObject()->GetComponent<Item>() : nullptr;
  return behaviour && behaviour->bDrag;
}

engine::Routine Tutorial::SlidePointer(Vector3 from, Vector3 to, Transform* carried) {
  float t = 0;
  while (t < kSlideEnd) {
    t += engine::Time::deltaTime();
    Pointer()->SetPosition(engine::Lerp(from, to, t));
    if (carried) carried->SetPosition(Pointer()->position());
    co_await engine::NextFrame{};
  }
}

// Ends either when the phase becomes donePhase, which code outside this loop sets, or after
// kIdleRepeat seconds without a drag. The caller tells the two apart by reading TutorialPhase.
// Holding resets the count: 3 s idle, a grab and a release still leave the full 5 s to wait.
engine::Routine Tutorial::IdleLoop(LessonPhase donePhase, bool (Tutorial::*dragging)() const) {
  float idle = 0;
  while (TutorialPhase != donePhase) {
    // A held tool or item is the player trying: no repeat until it is let go.
    if ((this->*dragging)()) idle = 0;
    else if (idle >= kIdleRepeat) co_return;
    else idle += engine::Time::deltaTime();
    co_await engine::NextFrame{};
  }
}

engine::Routine Tutorial::LessonTool() {
  if (!F1Start || !F1End) {
    Debug::LogError("Tutorial: F1Start or F1End is not wired");
    co_return;
  }
  // The tool is looked up once and kept, because the demonstration hangs it under the hand, where
  // SlotOneTool would not find it when the lesson restarts.
  if (!ct1) ct1 = SlotOneTool();
  if (!ct1) {
    Debug::LogError("Tutorial: no CleaningTool in F1Start's \"Tool01Mask\"");
    co_return;
  }
  // Entered in toolWait, as after EndDemonstration, the lesson goes straight to waiting for the
  // player.
  if (TutorialPhase == LessonPhase::toolDemo) co_await ShowToolDrag();
  TutorialPhase = LessonPhase::toolWait;
  co_await IdleLoop(LessonPhase::toolDone, &Tutorial::ToolHeld);
  if (TutorialPhase == LessonPhase::toolWait) {
    TutorialPhase = LessonPhase::toolDemo;
    Restart();
  } else if (TutorialPhase == LessonPhase::toolDone) {
    co_await WaitForSeconds{1.5f};
    Restart();
  }
}

engine::Routine Tutorial::ShowToolDrag() {
  Pointer()->SetPosition(PositionOf(F1Start));
  Pointer()->SetLocalScale(kMirrored);
  co_await WaitForSeconds{1};
  Trigger("tStart");
  co_await WaitForSeconds{0.5f};
  Trigger("tDrag", "tStart");
  Pointer()->SetLocalScale(Vector3::One());
  // As a child of the hand at local zero the tool follows every move, which is why the slide below
  // is given nothing to carry.
  ct1->transform()->SetParent(Pointer(), true);
  ct1->transform()->SetLocalPosition(Vector3::Zero());
  co_await SlidePointer(PositionOf(F1Start), PositionOf(F1End), nullptr);
  Trigger("tRelease", "tDrag");
  co_await WaitForSeconds{0.5f};
  ct1->StartMoveBack();
}

// Unlike the drag lessons, this one has no idle repeat: it waits until other code moves the phase
// on from tapWait.
engine::Routine Tutorial::LessonTap() {
  if (!F2Start) {
    Debug::LogError("Tutorial: F2Start is not wired");
    co_return;
  }
  Pointer()->SetPosition(PositionOf(F2Start));
  co_await WaitForSeconds{2};
  Trigger("tStart");
  TutorialPhase = LessonPhase::tapWait;
  while (TutorialPhase == LessonPhase::tapWait) co_await engine::NextFrame{};
  Trigger("tFadeOut", "tStart");
  co_await WaitForSeconds{1};
  animPointer->ResetTrigger("tFadeOut");
  // The new sequence's first step runs before the phase below is set: it
  // sees phase 5 (the tap's) and enters lesson 3 all the same.
  Restart();
  TutorialPhase = LessonPhase::dragDemo;
}

engine::Routine Tutorial::LessonDrag() {
  if (!F3Start || !F3End) {
    Debug::LogError("Tutorial: F3Start or F3End is not wired");
    co_return;
  }
  Transform* item = DragItem();
  if (!item) {
    Debug::LogError("Tutorial: F3Start holds no item to drag");
    co_return;
  }
  // The test is not for dragDemo, because after LessonTap's Restart this line runs before that
  // phase is set. The show suspends at its first wait, LessonTap then sets dragDemo, and from
  // there EndDemonstration can recognise the show.
  if (TutorialPhase != LessonPhase::dragWait) co_await ShowItemDrag(item);
  TutorialPhase = LessonPhase::dragWait;
  co_await IdleLoop(LessonPhase::dragDone, &Tutorial::ItemHeld);
  if (TutorialPhase == LessonPhase::dragWait) {
    TutorialPhase = LessonPhase::dragDemo;
    Restart();
  } else if (TutorialPhase == LessonPhase::dragDone) {
    co_await WaitForSeconds{1.5f};
    Restart();
  }
}

engine::Routine Tutorial::ShowItemDrag(Transform* item) {
  Pointer()->SetPosition(PositionOf(F3Start));
  co_await WaitForSeconds{2};
  Trigger("tStart");
  if (auto* r = item->gameObject()->GetComponent<engine::SpriteRenderer>()) {
    r->sortingOrder = -1;
    r->SetSortingLayerName("UI");
  }
  co_await WaitForSeconds{2};
  Trigger("tDrag", "tStart");
  // The item is moved along by position and stays F3Start's child, so DragItem still finds it and
  // local zero remains its anchor.
  co_await SlidePointer(PositionOf(F3Start), PositionOf(F3End), item);
  Trigger("tRelease", "tDrag");
  // The way back starts from where the slide left the item, in its anchor's space.
  const Vector3 m = item->localPosition();
  co_await WaitForSeconds{0.5f};
  for (float t = 0; t < kSlideEnd;) {  // back onto its anchor in about 0.5 s
    t += 2 * engine::Time::deltaTime();
    item->SetLocalPosition(engine::Lerp(m, Vector3::Zero(), t));
    co_await engine::NextFrame{};
  }
  animPointer->ResetTrigger("tRelease");
  co_await WaitForSeconds{0.5f};
}

// The last lesson: it ends without a Restart, so no further sequence follows.
engine::Routine Tutorial::LessonHint() {
  if (!F4Start) {
    Debug::LogError("Tutorial: F4Start is not wired");
    co_return;
  }
  Pointer()->SetPosition(PositionOf(F4Start));
  Pointer()->SetLocalScale(kMirrored);
  co_await WaitForSeconds{2};
  Trigger("tStart");
  if (btnHints) btnHints->interactable = true;
  TutorialPhase = LessonPhase::hintWait;
  while (TutorialPhase == LessonPhase::hintWait) co_await engine::NextFrame{};
  Trigger("tFadeOut", "tStart");
  TutorialPhase = LessonPhase::hintPressed;
  co_await WaitForSeconds{1};
  animPointer->ResetTrigger("tFadeOut");
}
