// ObjectRef: a reference to a GameObject that knows when the object is gone,
// for state kept across frames (the object a pointer pressed or hovers).
// get() gives null once the object was destroyed, even after its memory
// was reused. It works by attaching a small watch component to the object
// the first time one is made for it (core has no weak handle).
#pragma once
#include <memory>

namespace engine {

class GameObject;

class ObjectRef {
 public:
  ObjectRef() = default;
  explicit ObjectRef(GameObject* object);

  [[nodiscard]] GameObject* get() const;  // null when empty, destroyed or being destroyed
  bool operator==(const ObjectRef& other) const { return get() == other.get(); }

 private:
  GameObject* object_ = nullptr;
  std::weak_ptr<const int> alive_;
};

}  // namespace engine
