#include "platform/core/World.h"

#include <algorithm>
#include <cassert>
#include <exception>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace engine {
namespace {
World* g_current = nullptr;
// Waits compare double clocks summed from float steps; a hair of slack keeps
// "2 s at 1/60 s steps" from slipping into a 121st frame.
constexpr double kTimeSlack = 1e-6;
}  // namespace

World::World() {
  assert(!g_current && "only one World may exist at a time");
  g_current = this;
  Time::Reset();
}

World::~World() {
  // Tear down as a scene unload would, so OnDisable/OnDestroy still run.
  for (GameObject* root : std::vector<GameObject*>(roots_)) QueueDestroy(root);
  RunDestroys();
  tasks_.clear();
  objects_.clear();
  g_current = nullptr;
}

World& World::Current() {
  assert(g_current && "no World exists");
  return *g_current;
}

bool World::HasCurrent() { return g_current != nullptr; }

// ---------------------------------------------------------------- frame loop

void World::Step(float unscaledSeconds) {
  inFrame_ = true;
  ApplyApplicationPause();
  Time::Advance(unscaledSeconds, applicationPaused_);
  RunStarts();
  RunSystems(Phase::Input);
  RunStarts();
  const size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->started_ && b->isActiveAndEnabled()) b->Update();
  }
  RunRoutines();
  RunInvokes();
  RunSystems(Phase::AfterUpdate);
  const size_t m = behaviours_.size();
  for (size_t i = 0; i < m; ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->started_ && b->isActiveAndEnabled()) b->LateUpdate();
  }
  RunSystems(Phase::AfterLateUpdate);
  RunSystems(Phase::Render);
  RunEndOfFrame();
  RunDestroys();
  inFrame_ = false;
  ApplySceneLoad();
  Sweep();
}

void World::RunStarts() {
  // Start may enable further behaviours; they start in this same pass.
  for (size_t i = 0; i < startQueue_.size(); ++i) {
    Behaviour* b = startQueue_[i];
    if (!b || b->started_ || !b->isActiveAndEnabled()) continue;
    b->started_ = true;
    b->Start();
  }
  std::erase_if(startQueue_, [](Behaviour* b) { return !b || b->started_; });
}

int World::AddSystem(Phase phase, std::function<void()> run) {
  systems_.push_back({nextSystemId_, phase, std::move(run)});
  return nextSystemId_++;
}

void World::RemoveSystem(int id) {
  std::erase_if(systems_, [id](const System& s) { return s.id == id; });
}

void World::RunSystems(Phase phase) {
  // A system may add or remove systems; run the ones present now.
  std::vector<System> now;
  for (const auto& s : systems_)
    if (s.phase == phase) now.push_back(s);
  for (auto& s : now) s.run();
}

void World::ForEachObject(const std::function<void(GameObject*)>& visit, bool includeInactive) const {
  std::function<void(GameObject*)> walk = [&](GameObject* o) {
    if (!includeInactive && !o->activeSelf()) return;
    visit(o);
    const std::vector<Transform*> kids = o->transform()->children();
    for (Transform* c : kids) walk(c->gameObject());
  };
  const std::vector<GameObject*> roots = roots_;
  for (GameObject* r : roots) walk(r);
}

// ----------------------------------------------------------------- objects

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
  raw->wasActiveInHierarchy_ = raw->activeInHierarchy();
  return raw;
}

void World::QueueDestroy(GameObject* object) {
  if (object->destroyed_) return;
  object->destroyed_ = true;
  destroyQueue_.push_back(object);
  if (CanApplyAtOnce()) RunDestroys();
}

void World::QueueDestroy(Component* component) {
  if (component == component->gameObject()->transform()) {
    Debug::LogError("Destroy: a Transform cannot be removed from its object");
    return;
  }
  if (auto* b = dynamic_cast<Behaviour*>(component)) {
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
  index = std::clamp(index, 0, static_cast<int>(roots_.size()));
  roots_.insert(roots_.begin() + index, object);
}

void World::RunDestroys() {
  // OnDestroy may destroy more; keep going until nothing is left. The
  // callbacks below only queue, so no object goes while it is being visited.
  ++callbackDepth_;
  while (!destroyQueue_.empty() || !destroyComponentQueue_.empty()) {
    std::vector<Component*> components;
    components.swap(destroyComponentQueue_);
    for (Component* c : components) {
      GameObject* owner = c->gameObject();
      if (!objects_.count(owner)) continue;  // went with its object already
      if (auto* b = dynamic_cast<Behaviour*>(c)) {
        if (b->onEnableCalled_) { b->onEnableCalled_ = false; b->OnDisable(); }
        if (b->awoken_) b->OnDestroy();
        StopRoutines(b, nullptr);
      }
      std::erase_if(owner->components_, [c](const auto& p) { return p.get() == c; });
    }
    std::vector<GameObject*> objects;
    objects.swap(destroyQueue_);
    for (GameObject* o : objects)
      if (objects_.count(o)) DestroyNow(o);
  }
  --callbackDepth_;
  if (sceneRequested_ && CanApplyAtOnce()) ApplySceneLoad();
}

void World::DestroyNow(GameObject* object) {
  std::vector<GameObject*> subtree;
  std::function<void(GameObject*)> collect = [&](GameObject* o) {
    subtree.push_back(o);
    for (Transform* c : o->transform()->children()) collect(c->gameObject());
  };
  collect(object);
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

// ---------------------------------------------------------------- lifecycle

void World::BeginBuild() { ++buildDepth_; }

void World::EndBuild() {
  assert(buildDepth_ > 0);
  if (--buildDepth_ > 0) return;
  // Awake and OnEnable in the order the behaviours were added, now that the
  // builder has wired every field.
  for (size_t i = 0; i < awakeQueue_.size(); ++i) {
    Behaviour* b = awakeQueue_[i];
    if (b && !b->destroyed_ && b->gameObject()->activeInHierarchy()) ActivateBehaviour(b);
  }
  awakeQueue_.clear();
  if (CanApplyAtOnce()) {
    RunDestroys();
    ApplySceneLoad();
  }
}

void World::OnBehaviourAttached(Behaviour* b) {
  behaviours_.push_back(b);
  if (!b->gameObject()->activeInHierarchy()) return;
  if (IsBuilding()) awakeQueue_.push_back(b);
  else ActivateBehaviour(b);
}

bool World::CanApplyAtOnce() const { return !inFrame_ && !IsBuilding() && callbackDepth_ == 0; }

void World::EnterCallback() { ++callbackDepth_; }

// What a callback destroys or loads outside the frame loop waits for the
// end of the next frame, as it would inside one: the callback's own object,
// and a component still being added, stay valid for whoever called it.
void World::LeaveCallback() {
  assert(callbackDepth_ > 0);
  --callbackDepth_;
}

void World::ActivateBehaviour(Behaviour* b) {
  if (b->destroyed_) return;
  if (IsBuilding()) {
    if (std::find(awakeQueue_.begin(), awakeQueue_.end(), b) == awakeQueue_.end()) awakeQueue_.push_back(b);
    return;
  }
  CallbackGuard guard;
  if (!b->awoken_) {
    b->awoken_ = true;
    b->Awake();
    if (b->destroyed_ || !b->gameObject()->activeInHierarchy()) return;
  }
  if (b->enabled_ && !b->onEnableCalled_) {
    b->onEnableCalled_ = true;
    b->OnEnable();
    if (!b->started_) startQueue_.push_back(b);
  }
}

void World::DeactivateBehaviour(Behaviour* b) {
  CallbackGuard guard;
  if (b->onEnableCalled_) {
    b->onEnableCalled_ = false;
    b->OnDisable();
  }
  // Routines belong to an active object; deactivating it ends them.
  StopRoutines(b, nullptr);
}

void World::OnBehaviourGone(Behaviour* b) {
  std::replace(behaviours_.begin(), behaviours_.end(), b, static_cast<Behaviour*>(nullptr));
  std::replace(startQueue_.begin(), startQueue_.end(), b, static_cast<Behaviour*>(nullptr));
  std::replace(awakeQueue_.begin(), awakeQueue_.end(), b, static_cast<Behaviour*>(nullptr));
  for (auto& t : tasks_)
    if (t->owner == b) { t->stopped = true; t->owner = nullptr; }
}

// The guard keeps every behaviour of the copied list alive to the end of
// the loop: a destruction asked for in one callback waits for the frame.
void World::SendApplicationFocus(bool focused) {
  CallbackGuard guard;
  for (Behaviour* b : std::vector<Behaviour*>(behaviours_))
    if (b && b->isActiveAndEnabled()) b->OnApplicationFocus(focused);
}
void World::SendApplicationPause(bool paused) {
  CallbackGuard guard;
  for (Behaviour* b : std::vector<Behaviour*>(behaviours_))
    if (b && b->isActiveAndEnabled()) b->OnApplicationPause(paused);
}
void World::SendApplicationQuit() {
  CallbackGuard guard;
  for (Behaviour* b : std::vector<Behaviour*>(behaviours_))
    if (b && b->gameObject()->activeInHierarchy()) b->OnApplicationQuit();
}

void World::HoldApplicationPause(const void* holder, bool hold) {
  if (hold) pauseHolders_.insert(holder);
  else pauseHolders_.erase(holder);
  if (!inFrame_) ApplyApplicationPause();
}

void World::ApplyApplicationPause() {
  const bool paused = !pauseHolders_.empty();
  if (paused == applicationPaused_) return;
  applicationPaused_ = paused;
  SendApplicationPause(paused);
}

// ----------------------------------------------------------------- routines

RoutineHandle World::StartRoutine(Behaviour* owner, std::string name, Routine routine) {
  if (!routine.handle()) return {};
  if (!owner->gameObject()->activeInHierarchy() || owner->destroyed_) {
    Debug::LogWarning("StartCoroutine: " + owner->gameObject()->name + " is inactive; routine not started");
    return {};
  }
  auto task = std::make_unique<RoutineTask>();
  task->id = nextTaskId_++;
  task->owner = owner;
  task->name = std::move(name);
  task->root = std::move(routine);
  task->innermost = task->root.handle();
  task->root.handle().promise().task = task.get();
  RoutineTask& ref = *task;
  tasks_.push_back(std::move(task));
  Resume(ref);
  return {ref.id};
}

void World::Resume(RoutineTask& task) {
  task.wait = {};
  task.running = true;
  task.innermost.resume();
  task.running = false;
}

void World::StopRoutines(Behaviour* owner, const std::string* name) {
  for (auto& t : tasks_)
    if (t->owner == owner && (!name || t->name == *name)) t->stopped = true;
}

void World::StopRoutine(uint64_t id) {
  for (auto& t : tasks_)
    if (t->id == id) t->stopped = true;
}

bool World::IsRoutineRunning(const Behaviour* owner, const std::string& name) const {
  return std::any_of(tasks_.begin(), tasks_.end(), [&](const auto& t) {
    return t->owner == owner && t->name == name && !t->done && !t->stopped;
  });
}

void World::RunRoutines() {
  const long frame = Time::frameCount();
  const size_t n = tasks_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineTask& t = *tasks_[i];
    if (t.done || t.stopped || t.running || t.wait.frame >= frame) continue;
    bool ready = false;
    switch (t.wait.kind) {
      case WaitKind::Seconds: ready = Time::time() + kTimeSlack >= t.wait.until; break;
      case WaitKind::Realtime: ready = Time::unscaledTime() + kTimeSlack >= t.wait.until; break;
      case WaitKind::NextFrame: ready = true; break;
      case WaitKind::Until: ready = !t.wait.condition || t.wait.condition(); break;
      case WaitKind::EndOfFrame:
      case WaitKind::None: break;
    }
    if (ready && !t.stopped) Resume(t);
  }
}

void World::RunEndOfFrame() {
  const long frame = Time::frameCount();
  const size_t n = tasks_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineTask& t = *tasks_[i];
    if (t.done || t.stopped || t.running || t.wait.kind != WaitKind::EndOfFrame || t.wait.frame > frame) continue;
    Resume(t);
  }
}

void World::RunInvokes() {
  const double now = Time::time() + kTimeSlack;
  const long frame = Time::frameCount();
  const size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i];
    if (!b || b->invokes_.empty() || !b->gameObject()->activeInHierarchy()) continue;
    // Each pending call fires at most once per frame; the method may add or
    // cancel invokes, so look the list up afresh after every call.
    for (size_t k = 0; b == behaviours_[i] && k < b->invokes_.size();) {
      auto& p = b->invokes_[k];
      if (p.frame >= frame || p.at > now) { ++k; continue; }
      const std::string method = p.method;
      if (p.rate > 0) {
        p.at += p.rate;
        p.frame = frame;
        ++k;
      } else {
        b->invokes_.erase(b->invokes_.begin() + static_cast<long>(k));
      }
      if (!b->ReceiveMessage(method, {})) Debug::LogWarning("Invoke: no method named " + method);
    }
  }
}

void World::Sweep() {
  std::erase_if(tasks_, [](const auto& t) { return !t->running && (t->done || t->stopped); });
  std::erase(behaviours_, nullptr);
}

// ------------------------------------------------------------------- scenes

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

// ---------------------------------------------------------------- templates

void World::RegisterTemplate(const std::string& path, TemplateBuilder build) { templates_[path] = std::move(build); }

void World::RegisterTemplatePrefix(const std::string& prefix, TemplateBuilder build) {
  templatePrefixes_.emplace_back(prefix, std::move(build));
}

GameObject* World::Instantiate(const std::string& path) {
  TemplateBuilder* builder = nullptr;
  if (auto it = templates_.find(path); it != templates_.end()) builder = &it->second;
  for (auto& [prefix, b] : templatePrefixes_)
    if (!builder && path.rfind(prefix, 0) == 0) builder = &b;
  if (!builder) {
    Debug::LogError("Resources: no template at " + path);
    return nullptr;
  }
  BuildScope build;
  GameObject* made = (*builder)(path);
  if (!made) Debug::LogError("Resources: template " + path + " made nothing");
  return made;
}

}  // namespace engine
