/*
 * Keeps no scene state of its own; each call goes to the World current at that moment. LoadScene
 * only passes on a request, so a caller cannot count on the new scene being active on return.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/World.h"

namespace engine {

void SceneManager::RegisterScene(const std::string& name, std::function<void()> build) {
  World::Current().RegisterScene(name, std::move(build));
}
void SceneManager::LoadScene(const std::string& name) { World::Current().RequestSceneLoad(name); }
const std::string& SceneManager::ActiveSceneName() { return World::Current().activeSceneName(); }
int SceneManager::AddSceneLoadedCallback(std::function<void(const std::string&)> callback) {
  return World::Current().AddSceneLoadedCallback(std::move(callback));
}
void SceneManager::RemoveSceneLoadedCallback(int id) { World::Current().RemoveSceneLoadedCallback(id); }

}  // namespace engine
