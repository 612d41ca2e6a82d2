// World, lifecycle: builds, Awake / OnEnable / Start / OnDisable order, callbacks and application events.
#include "platform/core/World.h"

#include <algorithm>
#include <cassert>

namespace engine {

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

}  // namespace engine
