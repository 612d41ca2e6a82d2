// GameObject: a named node of the scene with a tag, a layer, an active flag,
// a Transform and components. Objects are owned by the World; Destroy takes
// effect at the end of the frame, so pointers stay valid until then.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Message.h"
#include "platform/core/Transform.h"

namespace engine {

class Behaviour;

class GameObject {
 public:
  std::string name;
  std::string tag = "Untagged";
  int layer = 0;  // see Layers

  // A new active root object in the loaded scene, or a child of parent.
  static GameObject* Create(std::string name, Transform* parent = nullptr);
  // Destroys the object and its children at the end of the frame.
  static void Destroy(GameObject* object);
  // Removes one component at the end of the frame.
  static void Destroy(Component* component);
  // The root of object keeps living when a scene is loaded.
  static void DontDestroyOnLoad(GameObject* object);

  // First object by name, or by a path of names from a root ("Canvas/BlockAll").
  // Only objects active in the hierarchy are found, as in the engines we mimic.
  static GameObject* Find(const std::string& nameOrPath);
  static GameObject* FindWithTag(const std::string& tag);                    // first active one
  static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
  // Every live object (active or not) whose name equals name; for set-up code.
  static std::vector<GameObject*> FindAllByName(const std::string& name);

  [[nodiscard]] Transform* transform() { return &transform_; }
  [[nodiscard]] const Transform* transform() const { return &transform_; }
  [[nodiscard]] bool activeSelf() const { return active_; }
  [[nodiscard]] bool activeInHierarchy() const;
  void SetActive(bool active);
  [[nodiscard]] bool IsDestroyed() const { return destroyed_; }  // Destroy was called
  [[nodiscard]] bool CompareTag(const std::string& t) const { return tag == t; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    owned->type_ = ComponentTypeOf<T>();
    Attach(std::move(owned));
    return raw;
  }
  // Each answer is remembered, a miss too, until a component is added to
  // or removed from this object: the layout, drawing and raycasts ask the
  // same objects the same questions every frame.
  template <class T>
  [[nodiscard]] T* GetComponent() const {
    const ComponentTypeId type = ComponentTypeOf<T>();
    for (const Lookup& known : lookups_)
      if (known.type == type) return static_cast<T*>(known.component);
    T* found = nullptr;
    for (const auto& c : components_)
      if ((found = c->template As<T>()) != nullptr) break;
    lookups_.push_back({type, found});
    return found;
  }
  template <class T>
  [[nodiscard]] std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = c->template As<T>()) out.push_back(t);
    return out;
  }
  // visit(T&) for each component that is a T, in order, without building
  // the vector GetComponents returns.
  template <class T, class Visit>
  void ForEachComponent(Visit visit) const {
    for (const auto& c : components_)
      if (auto* t = c->template As<T>()) visit(*t);
  }
  // Depth-first, this object first; inactive children only when asked.
  template <class T>
  [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* c : transform_.children())
      if (auto* t = c->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Runs the message's method on every behaviour of this object that has
  // one. An object without a receiver, or an inactive one, ignores it.
  void SendMessage(const std::string& message, const MessageArg& arg = {});

  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

 private:
  friend class World;
  friend class Transform;
  explicit GameObject(std::string n);
  void Attach(std::unique_ptr<Component> component);
  void OnHierarchyActivationChanged();
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_)
      if (auto* t = c->template As<T>()) out.push_back(t);
    for (Transform* c : transform_.children()) c->gameObject()->CollectInChildren<T>(out, includeInactive);
  }

  friend class Component;
  struct Lookup {
    ComponentTypeId type;
    void* component;  // a T*, null: none of that type
  };

  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  mutable std::vector<Lookup> lookups_;
  bool active_ = true;
  bool destroyed_ = false;
  bool survivesLoads_ = false;
  bool wasActiveInHierarchy_ = false;  // what behaviours were last told
};

}  // namespace engine
