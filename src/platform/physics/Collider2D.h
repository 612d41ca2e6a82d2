// Collider2D: the 2D shape of an object for pointer raycasts and overlap
// queries. Shapes are placed by the object's world transform every time
// they are asked, so moving an object moves its collider at once. A
// collider that is switched off, on an inactive object or on an object
// being destroyed never hits (see IsLive).
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class Collider2D : public Component {
 public:
  bool enabled = true;
  Vector2 offset;  // centre of the shape in the object's local units

  [[nodiscard]] bool IsLive() const;  // enabled, active in the hierarchy, not destroyed
  [[nodiscard]] virtual bool OverlapPoint(Vector2 world) const = 0;                 // shape only, ignores IsLive
  [[nodiscard]] virtual bool OverlapCircle(Vector2 centre, float radius) const = 0;  // shape only, ignores IsLive
};

}  // namespace engine
