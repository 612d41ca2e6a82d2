// Component: anything attached to a GameObject. Behaviours, renderers,
// colliders and UI parts all derive from it.
#pragma once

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

 protected:
  Component() = default;

 private:
  friend class GameObject;
  GameObject* owner_ = nullptr;
};

}  // namespace engine
