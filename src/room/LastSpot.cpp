#include "room/LastSpot.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "frontend/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Image.h"
#include "room/Item.h"
#include "state/AccessibilityOptions.h"
#include "state/GameData.h"

namespace {

constexpr float kBrightest = 0.75f;  // gentle: never the full glow of a held item

// The tasks still to do, in the room's order: live items under the room
// picture whose task has not been accepted.
std::vector<engine::GameObject*> RemainingTasks() {
  std::vector<engine::GameObject*> left;
  engine::GameObject* room = engine::GameObject::Find("ImageBG");
  if (!room) return left;
  engine::World::Current().ForEachObject([&](engine::GameObject* object) {
    const auto* item = object->GetComponent<Item>();
    if (!item || !item->enabled() || item->bTaskCompleted || !object->transform()->IsChildOf(room->transform())) return;
    if (const auto* collider = object->GetComponent<engine::Collider2D>(); collider && !collider->enabled) return;
    left.push_back(object);
  }, false);
  return left;
}

}  // namespace

void LastSpot::Start() {
  if (glow) glow->enabled = false;
}

void LastSpot::Update() {
  if (GameData::CompletedTasks != seenCompleted_) {
    seenCompleted_ = GameData::CompletedTasks;
    quietFrom_ = GameData::TimeTaken;
  }
  seenTaken_ = GameData::TimeTaken;
  if (glowLeft_ > 0) {
    glowLeft_ -= engine::Time::deltaTime();
    ShowGlow();
  }
  const int left = GameData::TotalTasks - GameData::CompletedTasks;
  if (left < 1 || left > kFewTasks || GameData::TimeTaken - quietFrom_ < kQuietSeconds) return;
  quietFrom_ = GameData::TimeTaken;  // once per stretch of no progress
  if (AccessibilityOptions::LastSpot()) PointOutNext();
}

engine::NextStep LastSpot::NextUpdateDue() const {
  const bool moved = GameData::CompletedTasks != seenCompleted_ || GameData::TimeTaken != seenTaken_;
  return moved || glowLeft_ > 0 ? engine::NextStep::Now() : engine::NextStep::UntilEvent();
}

void LastSpot::PointOutNext() {
  const std::vector<engine::GameObject*> left = RemainingTasks();
  if (left.empty()) return;
  shown_ = engine::ObjectRef(left[static_cast<size_t>(nextPick_++) % left.size()]);
  glowLeft_ = kGlowSeconds;
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_LastSpot();
  ShowGlow();
}

// A slow swell and fade over the two seconds, following the task if it moves.
void LastSpot::ShowGlow() {
  engine::GameObject* task = shown_.get();
  const bool on = glowLeft_ > 0 && task;
  if (!on) {
    glowLeft_ = 0;
    shown_ = {};
  }
  if (!glow) return;
  glow->enabled = on;
  if (!on) return;
  transform()->SetPosition(task->transform()->position());
  const float phase = 1 - glowLeft_ / kGlowSeconds;
  glow->color.a = kBrightest * std::sin(std::numbers::pi_v<float> * phase);
}
