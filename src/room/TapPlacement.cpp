#include "room/TapPlacement.h"

#include "platform/core/GameObject.h"
#include "state/PlayPreferences.h"

bool TapPlacement::Enabled() { return PlayPreferences::TapToPlace(); }

TapPlaceable* TapPlacement::Live() {
  if (lifted_.get() != nullptr) return thing_;
  lifted_ = {};
  thing_ = nullptr;
  return nullptr;
}

bool TapPlacement::Holding() { return Live() != nullptr; }

bool TapPlacement::IsLifted(const engine::GameObject& object) { return Live() && lifted_.get() == &object; }

void TapPlacement::Lift(engine::GameObject& object, TapPlaceable& thing) {
  PutBack();
  lifted_ = engine::ObjectRef(&object);
  thing_ = &thing;
}

// The thing is let go of before it acts, so whatever it does next (a
// refusal, a snap, a wipe) may lift or drop anything without meeting itself.
bool TapPlacement::PutBack() {
  TapPlaceable* thing = Live();
  if (!thing) return false;
  Forget();
  thing->LeaveLift();
  return true;
}

bool TapPlacement::DropAt(engine::Vector3 world) {
  TapPlaceable* thing = Live();
  if (!thing) return false;
  Forget();
  thing->DropFromLift(world);
  return true;
}

void TapPlacement::Forget() {
  lifted_ = {};
  thing_ = nullptr;
}
