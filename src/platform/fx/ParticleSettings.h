// ParticleSettings: how an emitter makes and moves its particles: one
// emission cycle of `duration` seconds (repeated when looping) with a burst at
// its start and a steady rate over it; per particle a lifetime, start speed
// and size drawn between a minimum and a maximum, a size and colour that
// change linearly over its life, and gravity. Sizes, speeds and the radius
// are in the emitter's local units (drawn sizes follow its world x scale);
// gravity is along the simulation space's axes, in its units.
#pragma once
#include <string>

#include "platform/core/Math.h"

namespace engine {

enum class EmissionShape {
  Point,   // from the emitter's origin, within `spread` degrees around `direction`
  Circle,  // from anywhere inside `radius`, flying outward from the centre
};

enum class SimulationSpace {
  Local,  // particles move with the emitter (gravity along its own axes)
  World,  // particles stay where they were emitted and trail behind a moving emitter
};

struct ParticleSettings {
  float duration = 1;     // seconds of one emission cycle
  bool loop = true;
  float rateOverTime = 10;  // particles per second while emitting
  int burstCount = 0;       // particles at the start of each cycle
  int maxParticles = 100;   // emission pauses while this many are alive

  float lifetimeMin = 1, lifetimeMax = 1;        // seconds
  float startSpeedMin = 1, startSpeedMax = 1;    // units per second
  float startSizeMin = 0.1f, startSizeMax = 0.1f;  // units
  float endSizeFactor = 1;                        // size at the end of life, times the start size
  Color startColor = Color::White();
  Color endColor{1, 1, 1, 0};                     // colour at the end of life
  Vector2 gravity{};                              // per second squared

  EmissionShape shape = EmissionShape::Point;
  float radius = 0;       // Circle
  float direction = 90;   // Point: degrees from +x, counter-clockwise
  float spread = 360;     // Point: width of the cone, degrees
  SimulationSpace space = SimulationSpace::Local;

  std::string art{};  // drawn on each particle; "" draws plain squares in the particle's colour
};

}  // namespace engine
