// ParticleSpeed: see the header.
#include "room/ParticleSpeed.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/fx/ParticleEmitter.h"

// Start caches the emitter, Update copies speed onto it, and NextUpdateDue asks for an immediate
// update only while the two differ.
void ParticleSpeed::Start() {
  ps = gameObject()->GetComponent<engine::ParticleEmitter>();
  if (!ps) engine::Debug::LogWarning("ParticleSpeed: no particle effect on " + gameObject()->name);
}

void ParticleSpeed::Update() {
  if (ps) ps->playbackSpeed = speed;
}

engine::NextStep ParticleSpeed::NextUpdateDue() const {
  // ps is tested first, so a missing emitter is never read and simply yields UntilEvent.
  return ps && ps->playbackSpeed != speed ? engine::NextStep::Now() : engine::NextStep::UntilEvent();
}
