// ParticlesController: the burst that flies from a finished item to the
// task counter. Three interchangeable emitters; a task takes the first free
// one, and a task finished while all three fly shows none. The end of a
// flight also lowers RoomScene::bTaskAnim once no flight, tool cleaning or
// item animation is left.
// Depends on the engine core and fx, RoomScene, CleaningTool and Item
// statics. Limits: an unwired emitter is logged and never used. Main thread only.
#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace engine {
class ParticleEmitter;
}  // namespace engine

class ParticlesController : public engine::Behaviour {
 public:
  static constexpr float kBurstZ = -1;  // bursts fly in front of the room

  engine::ParticleEmitter* PS1 = nullptr;  // wired by the scene
  engine::ParticleEmitter* PS2 = nullptr;
  engine::ParticleEmitter* PS3 = nullptr;
  bool bPS1Active = false;                 // the emitter is in flight
  bool bPS2Active = false;
  bool bPS3Active = false;

  void Start() override;  // emitters and their children on "TOOL", all stopped

  void ShootPS(engine::Vector3 startPos, engine::Vector3 endPos);  // both world positions
  engine::Routine MovePS1(engine::Vector3 startPos, engine::Vector3 endPos);
  engine::Routine MovePS2(engine::Vector3 startPos, engine::Vector3 endPos);
  engine::Routine MovePS3(engine::Vector3 startPos, engine::Vector3 endPos);

 private:
  engine::Routine MovePS(engine::ParticleEmitter* ps, bool& active, engine::Vector3 s, engine::Vector3 e);
};
