// ParticlesController: see the header.
#include "room/ParticlesController.h"

#include <array>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/fx/ParticleEmitter.h"
#include "room/CleaningTool.h"
#include "room/Item.h"
#include "room/RoomScene.h"

using engine::Vector3;

namespace {

void PutOnToolLayer(engine::Transform* child) {
  if (!child) return;
  if (auto* r = child->gameObject()->GetComponent<engine::Renderer>()) r->SetSortingLayerName("TOOL");
}

}  // namespace

void ParticlesController::Start() {
  const std::array<engine::ParticleEmitter*, 3> emitters{PS1, PS2, PS3};
  for (engine::ParticleEmitter* ps : emitters) {
    if (ps) ps->SetSortingLayerName("TOOL");
    else engine::Debug::LogWarning("ParticlesController: an emitter is not wired; its bursts are skipped");
  }
  // The three emitters are built alike, so PS1's children name the set.
  const int children = PS1 ? PS1->transform()->childCount() : 0;
  for (int i = 0; i < children; ++i)
    for (engine::ParticleEmitter* ps : emitters)
      if (ps) PutOnToolLayer(ps->transform()->GetChild(i));
  for (engine::ParticleEmitter* ps : emitters)
    if (ps) ps->Stop();
}

void ParticlesController::ShootPS(Vector3 startPos, Vector3 endPos) {
  const Vector3 s{startPos.x, startPos.y, kBurstZ};
  const Vector3 e{endPos.x, endPos.y, kBurstZ};
  if (PS1 && !bPS1Active) StartCoroutine(MovePS1(s, e));
  else if (PS2 && !bPS2Active) StartCoroutine(MovePS2(s, e));
  else if (PS3 && !bPS3Active) StartCoroutine(MovePS3(s, e));
  // All three in flight: this task shows no burst.
}

engine::Routine ParticlesController::MovePS1(Vector3 startPos, Vector3 endPos) {
  return MovePS(PS1, bPS1Active, startPos, endPos);
}
engine::Routine ParticlesController::MovePS2(Vector3 startPos, Vector3 endPos) {
  return MovePS(PS2, bPS2Active, startPos, endPos);
}
engine::Routine ParticlesController::MovePS3(Vector3 startPos, Vector3 endPos) {
  return MovePS(PS3, bPS3Active, startPos, endPos);
}

// `active` is a field of this behaviour, which outlives the routine.
engine::Routine ParticlesController::MovePS(engine::ParticleEmitter* ps, bool& active, Vector3 s, Vector3 e) {
  active = true;
  ps->transform()->SetPosition(s);
  co_await engine::WaitForEndOfFrame{};
  ps->Play();
  for (float t = 0; t < 1;) {
    ps->transform()->SetPosition(engine::Lerp(s, e, t));
    t += 2 * engine::Time::deltaTime();
    co_await engine::WaitForEndOfFrame{};
  }
  ps->transform()->SetPosition(e);
  ps->Stop();
  active = false;
  co_await engine::WaitForSeconds{CleaningTool::bCleaning ? 0.7f : 0.3f};
  // The task animation is over only when nothing of it is left running.
  RoomScene::bTaskAnim = bPS1Active || bPS2Active || bPS3Active || CleaningTool::bCleaning || Item::bCleaning;
}
