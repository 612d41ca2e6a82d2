// SteppedApproach: see the header.
#include "room/SteppedApproach.h"

#include "platform/core/Transform.h"

engine::Routine SteppedApproach(engine::Transform* moved, engine::Vector3 localTarget, int steps, float increment,
                                float stepWait) {
  // t accumulates in float as the sequences were tuned with: ten steps of
  // 0.1 end a hair above 1 and the clamp lands the last one on the target.
  float t = 0;
  for (int k = 0; k < steps; ++k) {
    t += increment;
    moved->SetLocalPosition(engine::Lerp(moved->localPosition(), localTarget, t));
    co_await engine::WaitForSeconds{stepWait};
  }
}

engine::Vector3 InParentSpace(const engine::Transform* moved, engine::Vector3 world) {
  const engine::Transform* parent = moved->parent();
  return parent ? parent->InverseTransformPoint(world) : world;
}

engine::Vector3 FromParentSpace(const engine::Transform* moved, engine::Vector3 local) {
  const engine::Transform* parent = moved->parent();
  return parent ? parent->TransformPoint(local) : local;
}
