#include "platform/input/ObjectRef.h"

#include "platform/core/GameObject.h"

namespace engine {
namespace {
// Lives and dies with its object; the token expires with it.
class LifeWatch : public Component {
 public:
  std::shared_ptr<const int> token = std::make_shared<const int>(0);
};
}  // namespace

ObjectRef::ObjectRef(GameObject* object) : object_(object) {
  if (!object) return;
  auto* watch = object->GetComponent<LifeWatch>();
  if (!watch) watch = object->AddComponent<LifeWatch>();
  alive_ = watch->token;
}

GameObject* ObjectRef::get() const {
  if (!object_ || alive_.expired() || object_->IsDestroyed()) return nullptr;
  return object_;
}

}  // namespace engine
