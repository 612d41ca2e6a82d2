// ParticleSpeed: makes the particle effect on its object play faster than
// authored, by setting its playback speed every frame (that it needs one
// only until the speed is set).
// Depends on the engine core and fx. Limits: without an emitter on its
// object it logs once and does nothing. Main thread only.
#pragma once
#include "platform/core/Behaviour.h"

namespace engine {
class ParticleEmitter;
}  // namespace engine

class ParticleSpeed : public engine::Behaviour {
 public:
  float speed = 2;                       // playback speed factor; the scene may set another
  engine::ParticleEmitter* ps = nullptr; // the effect on this object, taken at start

  void Start() override;
  void Update() override;
  [[nodiscard]] engine::NextStep NextUpdateDue() const override;  // until the speed is set
};
