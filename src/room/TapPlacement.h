// TapPlacement: the single-pointer way to move things, for players who
// cannot drag. With "TapToPlace" on, a tap on an item whose task is to be
// moved (or binned), or on a tool, lifts it; the next tap on the room puts
// it down there by exactly the rules of a drag that ends at that point. A
// tap on the lifted thing again, or the back key, puts it back. Taps that
// mean something else (turning, tidying) keep their meaning, a drag always
// wins over a lifted thing, and the tutorial keeps teaching drags.
//
// One thing is lifted at a time; it is held weakly, so a thing that goes
// away simply leaves nothing lifted. The room's tap catcher
// (TapPlacementCatcher) takes the taps that land on no item or tool.
// Depends on the engine core and PlayPreferences. Main thread only.
#pragma once
#include "platform/core/Math.h"
#include "platform/input/ObjectRef.h"

namespace engine {
class GameObject;
}  // namespace engine

// What a thing that can be lifted does when it is put back or put down.
class TapPlaceable {
 public:
  virtual ~TapPlaceable() = default;
  virtual void LeaveLift() = 0;                                 // as it was before the lift, where it was
  virtual void DropFromLift(engine::Vector3 world) = 0;        // as a drag ending at world
};

class TapPlacement {
 public:
  TapPlacement() = delete;

  [[nodiscard]] static bool Enabled();  // the player's switch
  [[nodiscard]] static bool Holding();  // something is lifted
  [[nodiscard]] static bool IsLifted(const engine::GameObject& object);
  static void Lift(engine::GameObject& object, TapPlaceable& thing);  // puts back whatever was lifted first
  static bool PutBack();                      // true when something was lifted
  static bool DropAt(engine::Vector3 world);  // true when something was lifted
  static void Forget();                       // a new room: nothing is lifted

 private:
  [[nodiscard]] static TapPlaceable* Live();

  static inline engine::ObjectRef lifted_;
  static inline TapPlaceable* thing_ = nullptr;  // valid while lifted_ lives
};
