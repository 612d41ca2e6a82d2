/*
 * Simulates particle emitters and turns their particles into triangles. Each emitter joins one
 * shared list on construction, and the list's per-frame pass calls Simulate on those whose object
 * is active. Simulate corrects the settings, moves the existing particles, then lets EmitOverStep
 * and Emit add new ones already aged to the end of the step. The playing and emitting flags are
 * separate, so an effect that no longer emits still counts as playing until its last particle
 * dies.
 */
#include "platform/fx/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/WorldUpdatedList.h"

namespace engine {
namespace {

// Built on first use inside an emitter's constructor, so the list exists before any emitter is
// complete, whatever the order of static initialisation.
WorldUpdatedList<ParticleEmitter>& Live() {
  static WorldUpdatedList<ParticleEmitter> live;
  return live;
}

// Cycles one step may run through; a tiny duration with a huge step would
// otherwise spin.
constexpr int kMaxCyclesPerStep = 1000;
constexpr int kParticleCap = 10000;

// Fixes bad values in place and says so once: the next check finds nothing.
void CheckSettings(ParticleSettings& s, const std::string& owner) {
  // Each bound is made finite before range compares the pair, because a comparison with NaN is
  // false and would let it through. A minimum of 3 with a maximum of 2 is swapped, not reset.
  bool fixed = false;
  auto positive = [&](float& v, float fallback) {
    if (!std::isfinite(v) || v <= 0) { v = fallback; fixed = true; }
  };
  auto notNegative = [&](float& v) {
    if (!std::isfinite(v) || v < 0) { v = 0; fixed = true; }
  };
  auto range = [&](float& lo, float& hi) {
    if (lo > hi) { std::swap(lo, hi); fixed = true; }
  };
  // Must be above zero: a cycle without length would never use up any of the step in EmitOverStep.
  positive(s.duration, 1);
  notNegative(s.rateOverTime);
  positive(s.lifetimeMin, 1);
  positive(s.lifetimeMax, 1);
  range(s.lifetimeMin, s.lifetimeMax);
  // Negative speeds are allowed, so only finiteness is checked; one bad bound resets both to 1.
  if (!std::isfinite(s.startSpeedMin) || !std::isfinite(s.startSpeedMax)) {
    s.startSpeedMin = s.startSpeedMax = 1;
    fixed = true;
  }
  range(s.startSpeedMin, s.startSpeedMax);
  notNegative(s.startSizeMin);
  notNegative(s.startSizeMax);
  range(s.startSizeMin, s.startSizeMax);
  notNegative(s.endSizeFactor);
  notNegative(s.radius);
  if (!std::isfinite(s.gravity.x) || !std::isfinite(s.gravity.y)) { s.gravity = {}; fixed = true; }
  if (s.burstCount < 0) { s.burstCount = 0; fixed = true; }
  if (s.maxParticles < 0 || s.maxParticles > kParticleCap) {
    s.maxParticles = std::clamp(s.maxParticles, 0, kParticleCap);
    fixed = true;
  }
  if (fixed) Debug::LogWarning("Particles on " + owner + ": bad settings corrected");
}

// Turns counter-clockwise with y up: (1, 0) by 90 degrees becomes (0, 1).
Vector2 Rotate(Vector2 v, float degrees) {
  const float r = degrees * kDegToRad;
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Color LerpColor(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace

ParticleEmitter::ParticleEmitter() {
  Live().Add(this, Phase::AfterUpdate, &ParticleEmitter::UpdateAll, &ParticleEmitter::NextMoveOfAll);
}

ParticleEmitter::~ParticleEmitter() {
  // Without this the next pass would call Simulate through a dangling pointer.
  Live().Remove(this);
}

void ParticleEmitter::Play(bool withChildren) {
  if (!withChildren) return PlaySelf();
  for (ParticleEmitter* e : gameObject()->GetComponentsInChildren<ParticleEmitter>(true)) e->PlaySelf();
}

void ParticleEmitter::PlaySelf() {
  // A non-looping effect still counts as playing while its last particles fly, so Play does
  // nothing until they are gone. After Stop it starts a new cycle at once, beside the old
  // particles.
  if (playing_) return;
  playing_ = emitting_ = burstPending_ = true;
  cycleTime_ = 0;
  rateCarry_ = 0;
}

void ParticleEmitter::Stop(bool withChildren) {
  auto stop = [](ParticleEmitter* e) { e->playing_ = e->emitting_ = e->burstPending_ = false; };
  if (!withChildren) return stop(this);
  for (ParticleEmitter* e : gameObject()->GetComponentsInChildren<ParticleEmitter>(true)) stop(e);
}

void ParticleEmitter::Clear(bool withChildren) {
  if (!withChildren) return particles_.clear();
  for (ParticleEmitter* e : gameObject()->GetComponentsInChildren<ParticleEmitter>(true)) e->particles_.clear();
}

void ParticleEmitter::Simulate(float seconds) {
  CheckSettings(settings, gameObject()->name);
  if (!std::isfinite(playbackSpeed) || playbackSpeed < 0) {
    Debug::LogWarning("Particles on " + gameObject()->name + ": bad playback speed; using 1");
    playbackSpeed = 1;
  }
  // A negative or non-finite time becomes a step of zero, which moves nothing but still releases a
  // pending burst.
  const float step = std::isfinite(seconds) ? std::max(0.0f, seconds) * playbackSpeed : 0.0f;
  const Vector2 g = settings.gravity;
  // Velocity changes before position: at speed 1 up, gravity -2 and a step of 0.5, the velocity
  // drops to 0 and the particle stays where it is.
  std::erase_if(particles_, [&](Particle& p) {
    p.age += step;
    if (p.age >= p.lifetime) return true;
    p.velocity = p.velocity + g * step;
    p.position = p.position + p.velocity * step;
    return false;
  });
  // Comes after the move above, since Emit already ages new particles to the end of the step; the
  // other order would age them twice.
  if (emitting_) EmitOverStep(step);
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

// Emission during one step, each particle aged by the part of the step that
// came after its own moment of birth.
void ParticleEmitter::EmitOverStep(double step) {
  const double duration = settings.duration;
  const double rate = settings.rateOverTime;
  double elapsed = 0;
  // When the cycle limit is reached, the rest of the step is dropped.
  for (int cycles = 0; emitting_ && cycles < kMaxCyclesPerStep; ++cycles) {
    if (burstPending_) {
      burstPending_ = false;
      // With a duration of 1, a cycle time of 0.75 and a step of 0.5, the cycle ends after 0.25
      // and the next burst is born with age 0.25.
      for (int i = 0; i < settings.burstCount; ++i) Emit(static_cast<float>(step - elapsed));
    }
    // Negative if the duration was shortened below the time already spent in the cycle; the clamps
    // below then keep both clocks from running back, and the cycle ends.
    const double segment = std::min(step - elapsed, duration - cycleTime_);
    if (rate > 0 && segment > 0) {
      // The k-th particle of the segment is born once the carried fraction
      // plus rate * time reaches k.
      const double owed = rateCarry_ + rate * segment;
      // With a carry of 0.5, rate 10 and a segment of 0.2, 2.5 are owed: two are born at 0.05 and
      // 0.15, and 0.5 is carried on, also into the next cycle.
      const int count = static_cast<int>(std::floor(owed));
      for (int k = 1; k <= count; ++k) {
        const double born = elapsed + (k - rateCarry_) / rate;
        Emit(static_cast<float>(step - born));
      }
      rateCarry_ = owed - count;
    }
    elapsed += std::max(0.0, segment);
    cycleTime_ += std::max(0.0, segment);
    // The tolerance lets a cycle that falls short only by rounding end now, not a step later.
    if (cycleTime_ < duration - 1e-9) break;  // the step ended inside the cycle
    if (!settings.loop) {
      emitting_ = false;
      break;
    }
    cycleTime_ = 0;
    burstPending_ = true;
  }
}

void ParticleEmitter::Emit(float age) {
  // A particle over the limit is dropped, not postponed: the caller has already counted it as
  // emitted.
  if (static_cast<int>(particles_.size()) >= settings.maxParticles) return;
  const ParticleSettings& s = settings;
  Vector2 position;
  // Direction 90 with spread 60 gives headings from 60 to 120. The draw is made for circles too,
  // so moving it would change the sequence of a seeded run.
  float heading = s.direction + Random::Range(-0.5f, 0.5f) * s.spread;
  if (s.shape == EmissionShape::Circle) {
    // The square root spreads particles evenly over the area: a draw of 0.25 gives half the
    // radius, which encloses a quarter of the circle.
    const float r = s.radius * std::sqrt(Random::Value());
    heading = Random::Range(0.0f, 360.0f);
    position = Rotate({r, 0}, heading);
  }
  Particle p;
  p.velocity = Rotate({Random::Range(s.startSpeedMin, s.startSpeedMax), 0}, heading);
  p.lifetime = Random::Range(s.lifetimeMin, s.lifetimeMax);
  p.startSize = Random::Range(s.startSizeMin, s.startSizeMax);
  // World particles take the emitter's place, angle and scale once, here; local ones are
  // transformed each time they are drawn.
  if (s.space == SimulationSpace::World) {
    const Transform* t = transform();
    position = t->TransformPoint(position).xy();
    p.velocity = Rotate(p.velocity, t->angle()) * std::fabs(t->lossyScale().x);
  }
  p.position = position;
  // Born and expired within the same step, so it is never stored.
  if (age >= p.lifetime) return;
  p.age = age;
  p.velocity = p.velocity + s.gravity * age;
  p.position = p.position + p.velocity * age;
  particles_.push_back(p);
}

void ParticleEmitter::AppendDrawItems(DrawList& list) const {
  if (particles_.empty()) return;
  const Transform* t = transform();
  const float sizeScale = std::fabs(t->lossyScale().x);
  DrawItem item;
  item.kind = DrawItem::Kind::Triangles;
  item.art = settings.art;
  FillSortKey(item);
  item.vertices.reserve(particles_.size() * 6);
  for (const Particle& p : particles_) {
    const float life = p.lifetime > 0 ? p.age / p.lifetime : 1.0f;
    const Color color = LerpColor(settings.startColor, settings.endColor, life);
    // A start size of 0.2 with an end factor of 0.5 is 0.15 wide at half its life, so half is
    // 0.075 at scale 1.
    const float half = 0.5f * p.startSize * Lerp(1.0f, settings.endSizeFactor, life) * sizeScale;
    // Only the centre is transformed; the corners are offset along the world axes, so the squares
    // don't turn with the emitter.
    const Vector2 c = settings.space == SimulationSpace::Local ? t->TransformPoint(p.position).xy() : p.position;
    // uv (0, 0) is the art's upper-left corner.
    const DrawVertex tl{{c.x - half, c.y + half}, color, {0, 0}};
    const DrawVertex tr{{c.x + half, c.y + half}, color, {1, 0}};
    const DrawVertex br{{c.x + half, c.y - half}, color, {1, 1}};
    const DrawVertex bl{{c.x - half, c.y - half}, color, {0, 1}};
    item.vertices.insert(item.vertices.end(), {tl, tr, br, tl, br, bl});
  }
  list.items.push_back(std::move(item));
}

NextStep ParticleEmitter::NextMoveOfAll() {
  return Live().Earliest([](const ParticleEmitter* e) {
    // At playback speed 0 the particles can't move, so a live emitter asks for no frames.
    const bool moves = e->IsAlive() && e->playbackSpeed != 0 && e->gameObject() && e->gameObject()->activeInHierarchy();
    return moves ? NextStep::EveryGameFrame() : NextStep::UntilEvent();
  });
}

void ParticleEmitter::UpdateAll() {
  Live().ForEach([](ParticleEmitter* e) {
    if (e->gameObject() && e->gameObject()->activeInHierarchy()) e->Simulate(Time::deltaTime());
  });
}

}  // namespace engine
