// World: one running game. It owns every object, runs the frame loop and
// the lifecycle, schedules routines and invokes, defers destruction and
// scene loads to the end of the frame, and holds the scene and template
// registries. Exactly one World is current at a time; tests make their own.
//
// A frame (Step) runs, in this order:
//   0. a change of the application pause asked for in the last frame
//      (OnApplicationPause)
//   1. the clock advances (Time::Advance; the game's clock stands still while
//      the application is paused)
//   2. pending Start calls
//   3. Input systems (pointer and key events reach behaviours), then Start
//      calls for whatever they enabled
//   4. Update on every started, enabled, active behaviour, in the order the
//      behaviours were added
//   5. routines whose wait is over (seconds, next frame, condition) and due
//      Invoke / InvokeRepeating calls
//   6. AfterUpdate systems (animation, particles)
//   7. LateUpdate
//   8. AfterLateUpdate systems (UI layout), then Render systems
//   9. routines waiting for the end of the frame
//  10. destruction of everything destroyed this frame (OnDisable, OnDestroy)
//  11. a requested scene load
// Objects created, activated or destroyed during any step join in safely:
// traversals work on the lists as they were when the step began. Destroy and
// LoadScene asked for by a behaviour always wait for the end of a frame, so
// no object goes while its own code runs; asked for by plain code outside the
// frame loop, they happen at once.
//
// Between frames NextStepDue says when the world next needs one (see
// NextStep.h); a window loop that sleeps meanwhile hands the time it slept
// to PassIdleTime before its next Step.
#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/NextStep.h"
#include "platform/core/RoutineTask.h"

namespace engine {

enum class Phase { Input, AfterUpdate, AfterLateUpdate, Render };

class World {
 public:
  World();   // becomes the current world; the clock restarts at zero
  ~World();  // destroys every object (OnDisable, OnDestroy)
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();     // asserts that a world exists
  static bool HasCurrent();

  void Step(float unscaledSeconds);  // one whole frame
  [[nodiscard]] bool InFrame() const { return inFrame_; }

  // Runs every frame in its phase. due says when the system next has work;
  // without one it needs every frame.
  int AddSystem(Phase phase, std::function<void()> run, std::function<NextStep()> due = {});
  void RemoveSystem(int id);

  // When the next frame is needed, asked between frames: the earliest of a
  // pending Start, destruction, scene load or application pause change, each
  // active behaviour's NextUpdateDue, each routine's wait, each invoke that
  // is not quiet, and each system's answer.
  [[nodiscard]] NextStep NextStepDue() const;
  // Seconds that passed without a frame because none was due: the clocks
  // move on (the game's unless the application is paused) and quiet
  // repeating invokes skip the calls that fell in the gap.
  void PassIdleTime(double unscaledSeconds);

  [[nodiscard]] const std::vector<GameObject*>& roots() const { return roots_; }
  // Every object in hierarchy order (roots in order, depth first).
  void ForEachObject(const std::function<void(GameObject*)>& visit, bool includeInactive = true) const;

  // Scene and template builders run inside a build: Awake and OnEnable of
  // what they create wait until the build ends, so fields can be wired first.
  void BeginBuild();
  void EndBuild();

  // Scenes (SceneManager forwards here).
  void RegisterScene(const std::string& name, std::function<void()> build);
  [[nodiscard]] bool HasScene(const std::string& name) const { return scenes_.count(name) != 0; }
  void RequestSceneLoad(const std::string& name);
  [[nodiscard]] const std::string& activeSceneName() const { return activeScene_; }
  int AddSceneLoadedCallback(std::function<void(const std::string&)> callback);
  void RemoveSceneLoadedCallback(int id);

  // Templates (Resources forwards here).
  using TemplateBuilder = std::function<GameObject*(const std::string& path)>;
  void RegisterTemplate(const std::string& path, TemplateBuilder build);
  void RegisterTemplatePrefix(const std::string& prefix, TemplateBuilder build);  // fallback for a path family
  [[nodiscard]] GameObject* Instantiate(const std::string& path);

  // Application events reach every behaviour of active objects. They come
  // from the event pump, outside the frame, and are guarded as messages are:
  // what a behaviour destroys or loads in them waits for the end of a frame.
  void SendApplicationFocus(bool focused);
  void SendApplicationQuit();

  // The application is paused while anything holds it so: the window is
  // away (hidden, minimised, in the background) or a full-screen advert
  // covers the game, as a phone's system suspends an app then. The first
  // holder brings OnApplicationPause(true), the last one to let go
  // OnApplicationPause(false); in between the game's clock stands still.
  // Asked for inside a frame, the change is made as the next frame begins
  // (the caller's own code runs to its end first); outside a frame, at once.
  void HoldApplicationPause(const void* holder, bool hold);
  [[nodiscard]] bool HoldsApplicationPause(const void* holder) const { return pauseHolders_.count(holder) != 0; }
  [[nodiscard]] bool applicationPaused() const { return applicationPaused_; }  // as behaviours were told

  // --- engine internals (GameObject, Transform, Behaviour call these) ---
  GameObject* CreateObject(std::string name, Transform* parent);
  void QueueDestroy(GameObject* object);
  void QueueDestroy(Component* component);
  void MarkSurvivor(GameObject* object);
  void OnParentChanged(GameObject* object, bool wasRoot, bool isRoot);
  [[nodiscard]] int RootIndex(const GameObject* object) const;
  void SetRootIndex(GameObject* object, int index);
  void OnBehaviourAttached(Behaviour* b);
  void ActivateBehaviour(Behaviour* b);
  void DeactivateBehaviour(Behaviour* b);
  void OnBehaviourGone(Behaviour* b);
  RoutineHandle StartRoutine(Behaviour* owner, std::string name, Routine routine);
  void StopRoutines(Behaviour* owner, const std::string* name);  // nullptr: all of owner's
  void StopRoutine(uint64_t id);
  [[nodiscard]] bool IsRoutineRunning(const Behaviour* owner, const std::string& name) const;
  [[nodiscard]] bool IsBuilding() const { return buildDepth_ > 0; }
  // Around every call into behaviours (Awake, OnEnable, OnDisable, messages):
  // destruction and scene loads asked for meanwhile wait for the end of the
  // frame, also when the call came from outside the frame loop.
  void EnterCallback();
  void LeaveCallback();

 private:
  void RunStarts();
  void RunRoutines();
  void RunInvokes();
  void RunEndOfFrame();
  void RunDestroys();
  void ApplySceneLoad();
  void RunSystems(Phase phase);
  void ApplyApplicationPause();
  void SendApplicationPause(bool paused);
  void Resume(RoutineTask& task);
  void Sweep();
  void DestroyNow(GameObject* object);
  [[nodiscard]] bool CanApplyAtOnce() const;

  std::unordered_map<GameObject*, std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  std::vector<Behaviour*> behaviours_;  // addition order; nullptr once gone
  std::vector<Behaviour*> startQueue_;
  std::vector<Behaviour*> awakeQueue_;  // waiting for the build to end
  std::vector<GameObject*> destroyQueue_;
  std::vector<Component*> destroyComponentQueue_;
  std::vector<std::unique_ptr<RoutineTask>> tasks_;
  uint64_t nextTaskId_ = 1;
  struct System { int id; Phase phase; std::function<void()> run; std::function<NextStep()> due; };
  std::vector<System> systems_;
  int nextSystemId_ = 1;
  int buildDepth_ = 0;
  int callbackDepth_ = 0;
  bool inFrame_ = false;

  std::unordered_map<std::string, std::function<void()>> scenes_;
  std::string activeScene_;
  std::string pendingScene_;
  bool sceneRequested_ = false;
  std::vector<std::pair<int, std::function<void(const std::string&)>>> sceneCallbacks_;
  int nextCallbackId_ = 1;

  std::set<const void*> pauseHolders_;
  bool applicationPaused_ = false;

  std::unordered_map<std::string, TemplateBuilder> templates_;
  std::vector<std::pair<std::string, TemplateBuilder>> templatePrefixes_;
};

// Marks a call into behaviours for its lifetime (see World::EnterCallback).
class CallbackGuard {
 public:
  CallbackGuard() { World::Current().EnterCallback(); }
  ~CallbackGuard() { World::Current().LeaveCallback(); }
  CallbackGuard(const CallbackGuard&) = delete;
  CallbackGuard& operator=(const CallbackGuard&) = delete;
};

// Opens a build for its lifetime (see World::BeginBuild).
class BuildScope {
 public:
  BuildScope() { World::Current().BeginBuild(); }
  ~BuildScope() { World::Current().EndBuild(); }
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace engine
