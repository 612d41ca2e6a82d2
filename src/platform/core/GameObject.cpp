/*
 * Builds scene objects, switches them on and off, passes messages to their behaviours, finds them
 * and takes them apart. Creation, queued destruction and survival across loads go to the current
 * World; attaching and activation work on the object's own components and children. Adding or
 * removing a component clears the owner's remembered GetComponent answers, and these changes, like
 * a new object or a flipped active flag, also bump StructureVersion. An activation change runs
 * down the tree from SetActive, and World is told of the behaviours on each object whose effective
 * state changed.
 */
#include "platform/core/GameObject.h"

#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/StructureVersion.h"
#include "platform/core/World.h"

namespace engine {

GameObject::GameObject(std::string n) : name(std::move(n)) {
  transform_.owner_ = this;
  StructureVersion::Bump();
}

Component::~Component() {
  StructureVersion::Bump();
  // The remembered answers hold raw pointers, which could otherwise still name this component. A
  // component that was never attached has no owner to tell.
  if (owner_ != nullptr) owner_->lookups_.clear();
}

GameObject::~GameObject() {
  // Components go first, newest first, while the transform still exists.
  while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return World::Current().CreateObject(std::move(name), parent);
}

void GameObject::Destroy(GameObject* object) {
  if (object) World::Current().QueueDestroy(object);
}

void GameObject::Destroy(Component* component) {
  if (component) World::Current().QueueDestroy(component);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
  if (object) World::Current().MarkSurvivor(object);
}

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (!t->gameObject()->active_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  // Setting the same value again must neither bump the version nor walk the subtree.
  if (active_ == active) return;
  active_ = active;
  StructureVersion::Bump();
  OnHierarchyActivationChanged();
}

// The owner is set and the component stored before World hears of a behaviour, so code run from
// there can already find it through GetComponent.
void GameObject::Attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  StructureVersion::Bump();
  // A remembered miss may be wrong now that this component exists.
  lookups_.clear();
  Component* raw = component.get();
  components_.push_back(std::move(component));
  if (auto* b = raw->As<Behaviour>()) World::Current().OnBehaviourAttached(b);
}

void GameObject::OnHierarchyActivationChanged() {
  const bool now = activeInHierarchy();
  if (now != wasActiveInHierarchy_) {
    // Recorded before the callbacks, so a nested SetActive compares against the new state. A child
    // that is itself switched off stays false when its parent changes, and its behaviours are not
    // called.
    wasActiveInHierarchy_ = now;
    // Callbacks may add components or children: work on copies.
    std::vector<Behaviour*> behaviours = GetComponents<Behaviour>();
    for (Behaviour* b : behaviours) {
      if (now) World::Current().ActivateBehaviour(b);
      else World::Current().DeactivateBehaviour(b);
    }
  }
  const std::vector<Transform*> kids = transform_.children();
  for (Transform* c : kids) c->gameObject()->OnHierarchyActivationChanged();
}

void GameObject::SendMessage(const std::string& message, const MessageArg& arg) {
  if (!activeInHierarchy()) return;
  CallbackGuard guard;  // a receiver may destroy this very object
  std::vector<Behaviour*> behaviours = GetComponents<Behaviour>();
  // The flag is tested right before each call, because an earlier receiver may have destroyed a
  // later one.
  for (Behaviour* b : behaviours)
    if (!b->destroyed_) b->ReceiveMessage(message, arg);
}

namespace {
// The path "A/B/C" matches an object named C whose parent is B whose parent
// is A; a leading "/" also requires A to be a root.
bool MatchesPath(const GameObject* object, const std::vector<std::string_view>& parts, bool rooted) {
  const Transform* t = object->transform();
  for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
    if (!t || t->gameObject()->name != *it) return false;
    t = t->parent();
  }
  // t is now the parent of the object that matched the first name; null means that object is a
  // root.
  return !rooted || t == nullptr;
}

// Depth first in hierarchy order; an inactive object hides its whole
// subtree, so only objects active in the hierarchy are ever compared.
GameObject* FindActive(GameObject* object, const std::vector<std::string_view>& parts, bool rooted) {
  if (!object->activeSelf()) return nullptr;
  if (MatchesPath(object, parts, rooted)) return object;
  for (const Transform* child : object->transform()->children())
    if (GameObject* found = FindActive(child->gameObject(), parts, rooted)) return found;
  return nullptr;
}
}  // namespace

// The parts are views into nameOrPath, valid only during this call. A trailing slash is ignored,
// "A//B" asks for an object with an empty name in the middle, and "" or "/" finds nothing.
GameObject* GameObject::Find(const std::string& nameOrPath) {
  std::string_view path = nameOrPath;
  const bool rooted = !path.empty() && path.front() == '/';
  if (rooted) path.remove_prefix(1);
  std::vector<std::string_view> parts;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    parts.push_back(path.substr(0, slash));
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  if (parts.empty()) return nullptr;
  for (GameObject* root : World::Current().roots())
    if (GameObject* found = FindActive(root, parts, rooted)) return found;
  return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
  GameObject* found = nullptr;
  World::Current().ForEachObject([&](GameObject* o) {
    // The callback cannot stop the visit, so the test of found keeps the first match.
    if (!found && o->tag == tag && o->activeInHierarchy()) found = o;
  });
  return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
  std::vector<GameObject*> out;
  World::Current().ForEachObject([&](GameObject* o) {
    if (o->tag == tag && o->activeInHierarchy()) out.push_back(o);
  });
  return out;
}

std::vector<GameObject*> GameObject::FindAllByName(const std::string& name) {
  std::vector<GameObject*> out;
  World::Current().ForEachObject([&](GameObject* o) {
    // Objects already marked destroyed are skipped, though they exist until the end of the frame.
    if (o->name == name && !o->destroyed_) out.push_back(o);
  });
  return out;
}

}  // namespace engine
