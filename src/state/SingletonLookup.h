// SingletonLookup: what the game's surviving managers (sound, ads, back
// key) share: finding the one in the loaded scenes, and refusing a second
// copy, which a scene that holds a manager and is loaded twice would make.
// Depends on the engine core. Main thread only.
#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

// The cached T while its object lives; else the first T on an active object
// of the loaded scenes, which is cached. nullptr when there is none.
template <class T>
[[nodiscard]] T* FindSingleton(T*& cache) {
  if (cache && !cache->gameObject()->IsDestroyed()) return cache;
  cache = nullptr;
  if (!engine::World::HasCurrent()) return nullptr;
  engine::World::Current().ForEachObject([&](engine::GameObject* o) {
    if (!cache && !o->IsDestroyed() && o->activeInHierarchy()) cache = o->GetComponent<T>();
  }, false);
  return cache;
}

// When another T already lives, logs it and removes self's object (at the
// end of the frame); true then, and the caller stops setting itself up.
template <class T>
bool RemovedAsDuplicate(T* self, const std::string& what) {
  T* other = nullptr;
  engine::World::Current().ForEachObject([&](engine::GameObject* o) {
    if (other || o->IsDestroyed()) return;
    for (T* t : o->GetComponents<T>())
      if (t != self) other = t;
  });
  if (!other) return false;
  engine::Debug::LogWarning(what + ": a second one was made; it is removed and the first one stays");
  engine::GameObject::Destroy(self->gameObject());
  return true;
}
