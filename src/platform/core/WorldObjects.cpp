// World, objects: creating, reparenting and destroying them at the end of the frame.
#include "platform/core/World.h"

#include <algorithm>
#include <utility>

#include "platform/core/Log.h"

namespace engine {

// The raw pointer is both the map key and the handle callers keep. Looking it up in objects_ later
// tells whether the object still exists, without touching its memory.
GameObject* World::CreateObject(std::string name, Transform* parent) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  GameObject* raw = owned.get();
  objects_.emplace(raw, std::move(owned));
  if (parent) {
    raw->transform_.parent_ = parent;
    parent->children_.push_back(&raw->transform_);
  } else {
    roots_.push_back(raw);
  }
  // Read only after the parent link is set, so that the ancestors can count in the answer.
  raw->wasActiveInHierarchy_ = raw->activeInHierarchy();
  return raw;
}

void World::QueueDestroy(GameObject* object) {
  if (object->destroyed_) return;
  object->destroyed_ = true;
  // The object stays allocated until RunDestroys. The flag set above makes a second request return
  // early, so it is queued here only once.
  destroyQueue_.push_back(object);
  if (CanApplyAtOnce()) RunDestroys();
}

void World::QueueDestroy(Component* component) {
  if (component == component->gameObject()->transform()) {
    Debug::LogError("Destroy: a Transform cannot be removed from its object");
    return;
  }
  if (auto* b = component->As<Behaviour>()) {
    if (b->destroyed_) return;
    b->destroyed_ = true;
  }
  destroyComponentQueue_.push_back(component);
  if (CanApplyAtOnce()) RunDestroys();
}

void World::MarkSurvivor(GameObject* object) {
  GameObject* root = object;
  while (root->transform()->parent()) root = root->transform()->parent()->gameObject();
  root->survivesLoads_ = true;
}

// A move from one parent to another has both flags false and leaves roots_ alone.
void World::OnParentChanged(GameObject* object, bool wasRoot, bool isRoot) {
  if (wasRoot && !isRoot) std::erase(roots_, object);
  if (!wasRoot && isRoot) roots_.push_back(object);
}

int World::RootIndex(const GameObject* object) const {
  const auto it = std::find(roots_.begin(), roots_.end(), object);
  return it == roots_.end() ? -1 : static_cast<int>(it - roots_.begin());
}

void World::SetRootIndex(GameObject* object, int index) {
  std::erase(roots_, object);
  // Clamped after the erase, against the shortened list: with roots A, B, C, moving A to index 2
  // or 9 gives B, C, A.
  index = std::clamp(index, 0, static_cast<int>(roots_.size()));
  roots_.insert(roots_.begin() + index, object);
}

void World::RunDestroys() {
  // OnDestroy may destroy more; keep going until nothing is left. The
  // callbacks below only queue, so no object goes while it is being visited.
  ++callbackDepth_;
  while (!destroyQueue_.empty() || !destroyComponentQueue_.empty()) {
    std::vector<Component*> components;
    // Swapping empties the queue first, so a callback can queue more without disturbing this loop;
    // the outer while picks those up.
    components.swap(destroyComponentQueue_);
    for (Component* c : components) {
      GameObject* owner = c->gameObject();
      if (!objects_.count(owner)) continue;  // went with its object already
      if (auto* b = c->As<Behaviour>()) {
        if (b->onEnableCalled_) { b->onEnableCalled_ = false; b->OnDisable(); }
        if (b->awoken_) b->OnDestroy();
        StopRoutines(b, nullptr);
      }
      std::erase_if(owner->components_, [c](const auto& p) { return p.get() == c; });
    }
    std::vector<GameObject*> objects;
    objects.swap(destroyQueue_);
    // If a parent and its child are both queued, parent first, destroying the parent erases both
    // from objects_, and the lookup then skips the child's dangling pointer.
    for (GameObject* o : objects)
      if (objects_.count(o)) DestroyNow(o);
  }
  --callbackDepth_;
  // A load requested by the callbacks above could not run while the depth was raised, so it is
  // made up for here; inside a frame, Step applies it.
  if (sceneRequested_ && CanApplyAtOnce()) ApplySceneLoad();
}

void World::DestroyNow(GameObject* object) {
  std::vector<GameObject*> subtree;
  std::function<void(GameObject*)> collect = [&](GameObject* o) {
    subtree.push_back(o);
    for (Transform* c : o->transform()->children()) collect(c->gameObject());
  };
  collect(object);
  // Callbacks run parent first for the whole subtree before anything is freed, so an OnDestroy can
  // still reach the other objects in it.
  for (GameObject* o : subtree) {
    o->destroyed_ = true;
    for (Behaviour* b : o->GetComponents<Behaviour>()) {
      b->destroyed_ = true;
      if (b->onEnableCalled_) { b->onEnableCalled_ = false; b->OnDisable(); }
      if (b->awoken_) b->OnDestroy();
      StopRoutines(b, nullptr);
    }
  }
  if (object->transform()->parent()) object->transform()->DetachFromParent();
  else std::erase(roots_, object);
  // Children are owned by objects_ too; erase deepest first so no parent
  // outlives... nothing points upward after detaching, so order is free.
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) objects_.erase(*it);
}

}  // namespace engine
