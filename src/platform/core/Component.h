// Component: anything attached to a GameObject. Behaviours, renderers,
// colliders and UI parts all derive from it.
#pragma once
#include "platform/core/ComponentType.h"

namespace engine {

class GameObject;
class Transform;

class Component {
 public:
  virtual ~Component();  // forgets the owner's remembered lookups
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  [[nodiscard]] GameObject* gameObject() const { return owner_; }  // the object carrying this
  [[nodiscard]] Transform* transform() const;                        // the owner's transform

  // This component as a T (a class it derives from), or null.
  template <class T>
  [[nodiscard]] T* As() {
    return ComponentCast<T>(this, type_);
  }
  template <class T>
  [[nodiscard]] const T* As() const {
    return ComponentCast<const T>(this, type_);
  }

 protected:
  Component() = default;

 private:
  friend class GameObject;
  GameObject* owner_ = nullptr;
  ComponentTypeId type_ = kUnstampedType;  // its concrete class, once attached
};

}  // namespace engine
