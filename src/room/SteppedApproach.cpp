// SteppedApproach: see the header.
#include "room/SteppedApproach.h"

#include "platform/core/Transform.h"

engine::Routine SteppedApproach(engine::Transform* moved, engine::Vector3 target, int steps, float increment,
                                float stepWait) {
  // t accumulates in float as the sequences were tuned with: ten steps of
  // 0.1 end a hair above 1 and the clamp lands the last one on the target.
  float t = 0;
  for (int k = 0; k < steps; ++k) {
    t += increment;
    moved->SetPosition(engine::Lerp(moved->position(), target, t));
    co_await engine::WaitForSeconds{stepWait};
  }
}
