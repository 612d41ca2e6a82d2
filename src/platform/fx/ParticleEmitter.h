// ParticleEmitter: a particle effect on its object, drawn as one Triangles
// item (two triangles per particle) on its renderer's sorting layer. Every
// emitter of the current world is simulated in one system in
// Phase::AfterUpdate with scaled time times playbackSpeed; the system is
// added to the world with the first emitter. An emitter on an inactive
// object stands still; one that is not enabled still simulates but draws
// nothing. An emitter starts stopped: scenes and game code call Play.
//
// The system needs every frame of the game's clock while an emitter on an
// active object is alive (playing, or particles still in the air).
//
// Play, Stop and Clear act on the emitters of the child objects too unless
// told otherwise, as an effect built from several emitters expects. Random
// draws come from engine::Random, so a seeded run repeats exactly.
#pragma once
#include <vector>

#include "platform/core/NextStep.h"
#include "platform/fx/ParticleSettings.h"
#include "platform/render/Renderer.h"

namespace engine {

struct Particle {
  Vector2 position;  // in the simulation space
  Vector2 velocity;
  float age = 0;
  float lifetime = 1;
  float startSize = 0.1f;
};

class ParticleEmitter : public Renderer {
 public:
  ParticleSettings settings;
  float playbackSpeed = 1;  // multiplies the simulation's time

  ParticleEmitter();
  ~ParticleEmitter() override;

  void Play(bool withChildren = true);   // from the start of a cycle; no change while playing
  void Stop(bool withChildren = true);   // stop emitting; particles in the air live out their lives
  void Clear(bool withChildren = true);  // remove every particle at once
  [[nodiscard]] bool isPlaying() const { return playing_; }  // a finished non-looping effect stops itself
  [[nodiscard]] bool IsAlive() const { return playing_ || !particles_.empty(); }
  [[nodiscard]] const std::vector<Particle>& particles() const { return particles_; }

  // Moves the effect on by `seconds` of game time (before playbackSpeed).
  // The system calls it every frame; tests may too.
  void Simulate(float seconds);

  void AppendDrawItems(DrawList& list) const override;

 private:
  void PlaySelf();
  void Emit(float age);  // one particle, already `age` seconds old
  void EmitOverStep(double step);
  static void UpdateAll();
  static NextStep NextMoveOfAll();

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  bool burstPending_ = false;
  double cycleTime_ = 0;      // seconds into the current cycle
  double rateCarry_ = 0;      // fraction of a particle owed by the steady rate
};

}  // namespace engine
