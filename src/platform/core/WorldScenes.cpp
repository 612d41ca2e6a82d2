// World, scenes: the scene registry, loads at the end of the frame, loaded callbacks.
#include "platform/core/World.h"

#include <exception>
#include <utility>

#include "platform/core/Log.h"

namespace engine {

void World::RegisterScene(const std::string& name, std::function<void()> build) { scenes_[name] = std::move(build); }

void World::RequestSceneLoad(const std::string& name) {
  if (!HasScene(name)) {
    Debug::LogError("Can't load scene: " + name);
    return;
  }
  pendingScene_ = name;
  sceneRequested_ = true;
  if (CanApplyAtOnce()) ApplySceneLoad();
}

void World::ApplySceneLoad() {
  // A builder or a load callback may ask for yet another scene: load in turn.
  ++callbackDepth_;
  while (sceneRequested_) {
    sceneRequested_ = false;
    const std::string name = pendingScene_;
    for (GameObject* root : std::vector<GameObject*>(roots_))
      if (!root->survivesLoads_) QueueDestroy(root);
    RunDestroys();
    activeScene_ = name;
    try {
      BuildScope build;
      scenes_[name]();
    } catch (const std::exception& e) {
      Debug::LogError(std::string("Can't load scene: ") + e.what());
    }
    for (const auto& [id, callback] : std::vector(sceneCallbacks_)) callback(name);
    RunDestroys();
  }
  --callbackDepth_;
}

int World::AddSceneLoadedCallback(std::function<void(const std::string&)> callback) {
  sceneCallbacks_.emplace_back(nextCallbackId_, std::move(callback));
  return nextCallbackId_++;
}

void World::RemoveSceneLoadedCallback(int id) {
  std::erase_if(sceneCallbacks_, [id](const auto& p) { return p.first == id; });
}

}  // namespace engine
