// SteppedApproach: moves an object toward a target in fixed steps, the
// slide items and tools use to snap onto an anchor or go home. Before each
// step the fraction t grows by increment and the position becomes the
// interpolation from where the object is now to the target by t (clamped to
// 1), so each step covers a growing share of what is left; then the routine
// waits stepWait seconds. It does not set the target exactly at the end:
// callers do, as their sequences say.
//
// The target is a point in the space of the moved object's parent, not in
// the world: the view is refitted whenever the window changes, and a target
// held in the room's own space moves with the room, so an approach that a
// resize interrupts still ends where it should. The interpolation is affine,
// so without a resize every step lands where a world-space one would.
// Depends on the engine core. The routine must be awaited by a routine of a
// behaviour on the moved object (or one that outlives it).
#pragma once
#include "platform/core/Math.h"
#include "platform/core/Routine.h"

namespace engine {
class Transform;
}  // namespace engine

[[nodiscard]] engine::Routine SteppedApproach(engine::Transform* moved, engine::Vector3 localTarget, int steps,
                                              float increment, float stepWait);

// A world point in the space of moved's parent (the world itself without one).
[[nodiscard]] engine::Vector3 InParentSpace(const engine::Transform* moved, engine::Vector3 world);
// A point of the space of moved's parent in the world.
[[nodiscard]] engine::Vector3 FromParentSpace(const engine::Transform* moved, engine::Vector3 local);
