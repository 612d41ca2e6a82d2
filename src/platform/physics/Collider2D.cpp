/*
 * Decides whether a collider may be hit; one without an owner never is.
 */
#include "platform/physics/Collider2D.h"

#include "platform/core/GameObject.h"

namespace engine {

bool Collider2D::IsLive() const {
  const GameObject* owner = gameObject();
  return enabled && owner && !owner->IsDestroyed() && owner->activeInHierarchy();
}

}  // namespace engine
