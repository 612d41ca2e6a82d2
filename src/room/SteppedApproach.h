// SteppedApproach: moves an object toward a target in fixed steps, the
// slide items and tools use to snap onto an anchor or go home. Before each
// step the fraction t grows by increment and the world position becomes the
// interpolation from where the object is now to the target by t (clamped to
// 1), so each step covers a growing share of what is left; then the routine
// waits stepWait seconds. It does not set the target exactly at
// the end: callers do, as their sequences say.
// Depends on the engine core. The routine must be awaited by a routine of a
// behaviour on the moved object (or one that outlives it).
#pragma once
#include "platform/core/Math.h"
#include "platform/core/Routine.h"

namespace engine {
class Transform;
}  // namespace engine

[[nodiscard]] engine::Routine SteppedApproach(engine::Transform* moved, engine::Vector3 target, int steps,
                                              float increment, float stepWait);
