// World: construction, the current world and the frame loop; the rest of
// World lives in World<Part>.cpp beside it.
#include "platform/core/World.h"

#include <cassert>
#include <utility>

#include "platform/core/Time.h"

namespace engine {
namespace {
World* g_current = nullptr;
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

int World::AddSystem(Phase phase, std::function<void()> run, std::function<NextStep()> due) {
  systems_.push_back({nextSystemId_, phase, std::move(run), std::move(due)});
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

}  // namespace engine
