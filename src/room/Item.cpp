// Item: see the header. This file wires the item's messages and routines and
// keeps its per-frame watch; the pointer handlers, the player's own
// operations and the timed finishing sequences live beside it in
// ItemInput.cpp, ItemOperations.cpp and ItemSequences.cpp.
#include "room/Item.h"

#include "frontend/SoundManager.h"
#include "frontend/ui/RefusalCue.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "room/SteppedApproach.h"
#include "state/GameData.h"

using engine::Vector3;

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

engine::NextStep Item::NextUpdateDue() const { return bDrag ? engine::NextStep::Now() : engine::NextStep::UntilEvent(); }

void Item::PlayToolClick() {
  if (auto* sound = SoundManager::Instance()) sound->Play_ToolClick();
}

void Item::ShowRefusal() {
  if (auto* sound = SoundManager::Instance()) sound->Play_Error();
  RefusalCue::Play(*gameObject());
}
