/*
 * Each update first puts a lifted thing back if time is up or the room refuses the move, then lets
 * the surface take taps only if something is still lifted.
 */
#include "room/TapPlacementCatcher.h"

#include "platform/input/CameraView.h"
#include "platform/input/PointerEventData.h"
#include "platform/ui/Image.h"
#include "room/RoomInputGate.h"
#include "room/TapPlacement.h"
#include "state/GameData.h"

void TapPlacementCatcher::Start() {
  TapPlacement::Forget();
  if (surface) surface->raycastTarget = false;
}

void TapPlacementCatcher::Update() {
  if (TapPlacement::Holding() && (GameData::bOutOfTime || !RoomTakesMove(RoomInputNow(), RoomMove::tapItem)))
    TapPlacement::PutBack();
  if (surface) surface->raycastTarget = TapPlacement::Holding();
}

engine::NextStep TapPlacementCatcher::NextUpdateDue() const {
  // After a drop nothing is held but the surface still catches, so one more update is due to
  // switch it off.
  const bool catching = surface && surface->raycastTarget;
  return TapPlacement::Holding() || catching ? engine::NextStep::Now() : engine::NextStep::UntilEvent();
}

void TapPlacementCatcher::OnPointerClick(const engine::PointerEventData& data) {
  TapPlacement::DropAt(engine::ScreenToWorldPoint(data.position, 100));
}
