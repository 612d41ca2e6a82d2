// SceneManager: scenes are builder functions registered by name. Loading
// one replaces every object except those marked to survive loads, then runs
// the scene-loaded callbacks. A load asked for during a frame, or from a
// behaviour's callback, happens at the end of the frame; from plain code
// outside the frame loop (start-up, tests), at once. An unknown or empty name is
// logged ("Can't load scene: ...") and the current scene stays.
#pragma once
#include <functional>
#include <string>

namespace engine {

class SceneManager {
 public:
  static void RegisterScene(const std::string& name, std::function<void()> build);
  static void LoadScene(const std::string& name);
  static const std::string& ActiveSceneName();
  static int AddSceneLoadedCallback(std::function<void(const std::string&)> callback);  // returns an id
  static void RemoveSceneLoadedCallback(int id);
};

}  // namespace engine
