// Particle emitters: bursts and steady emission, stop and clear, playback
// speed, seeded repeatability, simulation space and what is drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/fx/ParticleEmitter.h"
#include "support/LogCapture.h"
#include "support/TestSortingLayers.h"

using namespace engine;

namespace {

// Plays emitters in a world stepped by hand at 60 frames a second and compares particle counts,
// ages, positions and draw vertices with values worked out from the settings. The fixture's
// Emitter attaches an emitter, Steady supplies settings that keep particles alive, and Frames
// moves time on. Nothing is emitted until Play is called, so tests set up first, play, step and
// then look. RunSeeded stands apart from the fixture because it builds a world of its own for each
// run.
constexpr float kFrame = 1 / 60.0f;

class ParticlesTest : public ::testing::Test {
 protected:
  sr_test::LogCapture logCapture;
  void SetUp() override {
    sr_test::DefineSortingLayers();
    // BadSettingsAreCorrectedOnce counts the warnings in the log, so lines left by an earlier test
    // would spoil its total.
    Debug::ClearLines();
  }

  ParticleEmitter* Emitter(ParticleSettings s, Transform* parent = nullptr) {
    auto* e = GameObject::Create("PS", parent)->AddComponent<ParticleEmitter>();
    e->settings = std::move(s);
    return e;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kFrame);
  }
  static ParticleSettings Steady(float rate) {
    ParticleSettings s;
    s.rateOverTime = rate;
    // A lifetime of 100 s is far longer than a test using these settings runs, so no particle dies
    // of age and the live count equals the number born.
    s.lifetimeMin = s.lifetimeMax = 100;
    return s;
  }

  World world;
};

TEST_F(ParticlesTest, BurstThenStopLetsParticlesLiveOut) {
  ParticleSettings s;
  // With no steady emission, the burst is the only source and the count of 5 is exact.
  s.rateOverTime = 0;
  s.burstCount = 5;
  s.lifetimeMin = s.lifetimeMax = 0.5f;
  ParticleEmitter* e = Emitter(s);
  Frames(3);
  EXPECT_FALSE(e->isPlaying());
  EXPECT_TRUE(e->particles().empty()) << "an emitter starts stopped";

  e->Play();
  Frames(1);
  EXPECT_TRUE(e->isPlaying());
  EXPECT_EQ(e->particles().size(), 5u);
  e->Stop();
  EXPECT_FALSE(e->isPlaying());
  EXPECT_TRUE(e->IsAlive());
  // 120 frames are 2 s, four times the lifetime, so the burst has died out however the frames
  // round.
  Frames(120);
  EXPECT_TRUE(e->particles().empty()) << "no new cycle, no new burst after Stop";
  EXPECT_FALSE(e->IsAlive());

  e->Play();
  Frames(1);
  e->Clear();
  EXPECT_TRUE(e->particles().empty());
  EXPECT_TRUE(e->isPlaying()) << "clearing does not stop emission";
}

TEST_F(ParticlesTest, LoopingCycleRepeatsItsBurst) {
  ParticleSettings s = Steady(0);
  s.burstCount = 3;
  s.duration = 0.5f;
  ParticleEmitter* e = Emitter(s);
  e->Play();
  e->Play();  // no restart, no second burst
  // 60 frames end right at 1 s, where rounding could put the third burst on either side; one more
  // frame is clearly past it. Three bursts of 3 give 9.
  Frames(61);
  EXPECT_EQ(e->particles().size(), 9u) << "bursts at 0, 0.5 and 1 s";
}

TEST_F(ParticlesTest, RateAndPlaybackSpeed) {
  ParticleEmitter* normal = Emitter(Steady(7));
  ParticleEmitter* fast = Emitter(Steady(7));
  fast->playbackSpeed = 2;
  normal->Play();
  fast->Play();
  Frames(30);
  // 30 frames are 0.5 s: 7 a second gives 3.5 births, of which 3 are complete. At double speed the
  // emitter lives through 1 s and reaches 7.
  EXPECT_EQ(normal->particles().size(), 3u);
  EXPECT_EQ(fast->particles().size(), 7u);
  // Each particle is aged from its own moment of birth within the frame
  // (births fall between frames at this rate).
  for (size_t i = 0; i < fast->particles().size(); ++i)
    EXPECT_NEAR(fast->particles()[i].age, 1.0f - (i + 1) / 7.0f, 1e-4) << i;
}

TEST_F(ParticlesTest, NonLoopingEffectStopsItselfWhenDone) {
  ParticleSettings s = Steady(10);
  s.loop = false;
  s.duration = 0.5f;
  s.lifetimeMin = s.lifetimeMax = 0.25f;
  ParticleEmitter* e = Emitter(s);
  e->Play();
  // Emission ends at 0.5 s, but the last particles live another 0.25 s, and the effect counts as
  // playing until they are gone. The next 30 frames reach 1 s, past the last death at about 0.75
  // s.
  Frames(30);
  EXPECT_TRUE(e->isPlaying());
  Frames(30);
  EXPECT_TRUE(e->particles().empty());
  EXPECT_FALSE(e->isPlaying());
}

TEST_F(ParticlesTest, CapLimitsLiveParticles) {
  ParticleSettings s = Steady(1000);
  s.maxParticles = 7;
  ParticleEmitter* e = Emitter(s);
  e->Play();
  // 10 frames at 1000 a second would give about 166 births, so the cap is reached early and has to
  // hold for the frames after it.
  Frames(10);
  EXPECT_EQ(e->particles().size(), 7u);
}

// Runs one effect from a fresh world and returns four floats for each live particle. The seed is
// set before Play, so that it governs the draws for lifetime, speed and place. The values are
// copied out because the world ends with the function.
std::vector<float> RunSeeded(uint64_t seed) {
  World world;
  Random::Seed(seed);
  ParticleSettings s;
  s.burstCount = 20;
  s.rateOverTime = 30;
  s.lifetimeMin = 0.5f;
  s.lifetimeMax = 2;
  s.startSpeedMin = 1;
  s.startSpeedMax = 3;
  s.gravity = {0, -2};
  s.shape = EmissionShape::Circle;
  s.radius = 0.5f;
  auto* e = GameObject::Create("PS")->AddComponent<ParticleEmitter>();
  e->settings = s;
  e->Play();
  for (int i = 0; i < 45; ++i) world.Step(kFrame);
  std::vector<float> out;
  for (const Particle& p : e->particles()) out.insert(out.end(), {p.position.x, p.position.y, p.lifetime, p.startSize});
  return out;
}

TEST(ParticlesSeedTest, SameSeedSameEffect) {
  const std::vector<float> a = RunSeeded(42);
  // Two empty results would compare equal, so the run must first be shown to leave particles.
  EXPECT_FALSE(a.empty());
  EXPECT_EQ(RunSeeded(42), a);
  EXPECT_NE(RunSeeded(43), a);
}

TEST_F(ParticlesTest, CircleShapeEmitsInsideItsRadius) {
  ParticleSettings s = Steady(0);
  // Enough samples to make the lower bound dependable: if places are spread evenly over the disc,
  // about 44% lie beyond 1.5, and 200 misses in a row are practically impossible.
  s.burstCount = 200;
  s.shape = EmissionShape::Circle;
  s.radius = 2;
  s.startSpeedMin = s.startSpeedMax = 0;
  ParticleEmitter* e = Emitter(s);
  e->Play();
  Frames(1);
  float farthest = 0;
  for (const Particle& p : e->particles()) farthest = std::max(farthest, p.position.Length());
  EXPECT_LE(farthest, 2.0f);
  EXPECT_GT(farthest, 1.5f) << "the whole disc is used";
}

TEST_F(ParticlesTest, SimulationSpaceDecidesWhetherParticlesFollow) {
  ParticleSettings s = Steady(0);
  s.burstCount = 1;
  s.startSpeedMin = s.startSpeedMax = 0;
  ParticleEmitter* local = Emitter(s);
  // Emitter took its settings by value, so this change reaches only the second emitter.
  s.space = SimulationSpace::World;
  ParticleEmitter* worldSpace = Emitter(s);
  local->SetSortingLayerName("TOOL");
  local->Play();
  worldSpace->Play();
  Frames(1);
  // Both emitters move after the birth and no frame follows, so any difference in the vertices
  // comes from the simulation space applied when drawing.
  local->transform()->SetPosition({3, 4, -1});
  worldSpace->transform()->SetPosition({3, 4, -1});

  DrawList list;
  local->AppendDrawItems(list);
  worldSpace->AppendDrawItems(list);
  ASSERT_EQ(list.items.size(), 2u);
  const DrawItem& l = list.items[0];
  EXPECT_EQ(l.kind, DrawItem::Kind::Triangles);
  // The layer set by name arrives in the draw item as a number; TOOL is 3 among the layers that
  // SetUp defines.
  EXPECT_EQ(l.sortingLayer, 3);
  ASSERT_EQ(l.vertices.size(), 6u) << "two triangles a particle";
  EXPECT_NEAR(l.vertices[0].position.x, 3 - 0.05f, 1e-5) << "moved with its emitter";
  EXPECT_NEAR(l.vertices[0].position.y, 4 + 0.05f, 1e-5);
  EXPECT_NEAR(list.items[1].vertices[0].position.x, -0.05f, 1e-5) << "stayed where it was born";
}

TEST_F(ParticlesTest, ColourAndSizeChangeOverLife) {
  ParticleSettings s = Steady(0);
  s.burstCount = 1;
  s.startSpeedMin = s.startSpeedMax = 0;
  s.lifetimeMin = s.lifetimeMax = 1;
  s.startSizeMin = s.startSizeMax = 0.2f;
  s.endSizeFactor = 0;
  s.startColor = {1, 0, 0, 1};
  s.endColor = {0, 0, 1, 0};
  ParticleEmitter* e = Emitter(s);
  e->transform()->SetLocalScale({2, 2, 1});
  e->Play();
  // The burst is born at the start of this single step and aged by all of it, so the particle is
  // at 0.5 of its 1 s life: red and alpha have both gone from 1 to 0.5.
  world.Step(0.5f);
  DrawList list;
  e->AppendDrawItems(list);
  ASSERT_EQ(list.items.size(), 1u);
  const DrawVertex& v = list.items[0].vertices[2];  // lower right
  EXPECT_NEAR(v.color.r, 0.5f, 1e-5);
  EXPECT_NEAR(v.color.a, 0.5f, 1e-5);
  EXPECT_NEAR(v.position.x, 0.1f, 1e-5) << "size 0.2 halved by age and doubled by scale, half of it each side";
  EXPECT_EQ(v.uv, (Vector2{1, 1}));
}

TEST_F(ParticlesTest, PlayAndStopReachChildEmittersAndInactiveOnesWait) {
  ParticleEmitter* parent = Emitter(Steady(10));
  ParticleEmitter* child = Emitter(Steady(10), parent->transform());
  parent->Play();
  EXPECT_TRUE(child->isPlaying());
  parent->Stop();
  EXPECT_FALSE(child->isPlaying());
  // Passing false keeps the call to this emitter and leaves its children alone.
  parent->Play(false);
  EXPECT_FALSE(child->isPlaying());

  parent->gameObject()->SetActive(false);
  Frames(30);
  EXPECT_TRUE(parent->particles().empty()) << "an inactive effect stands still";
  parent->gameObject()->SetActive(true);
  Frames(30);
  // Only the 0.5 s after reactivation counts: 10 a second gives 5. Catching up on the inactive
  // time would give 10.
  EXPECT_EQ(parent->particles().size(), 5u);
}

TEST_F(ParticlesTest, BadSettingsAreCorrectedOnce) {
  ParticleSettings s = Steady(-5);
  s.duration = 0;
  s.lifetimeMin = 3;
  s.lifetimeMax = 2;
  ParticleEmitter* e = Emitter(s);
  e->playbackSpeed = NAN;
  e->Play();
  // The second frame would log the warnings again if the corrected values were not written back.
  Frames(2);
  EXPECT_TRUE(Debug::Contains("bad settings corrected", LogLevel::Warning));
  EXPECT_TRUE(Debug::Contains("bad playback speed", LogLevel::Warning));
  EXPECT_EQ(e->settings.rateOverTime, 0);
  EXPECT_EQ(e->settings.duration, 1);
  // When the range is reversed, the minimum is brought down to the maximum: 3 and 2 become 2 and
  // 2.
  EXPECT_EQ(e->settings.lifetimeMin, 2);
  EXPECT_EQ(e->playbackSpeed, 1);
  size_t warnings = 0;
  for (const auto& line : Debug::Lines()) warnings += line.level == LogLevel::Warning;
  // One warning covers the three bad settings together, and the other is for the playback speed.
  EXPECT_EQ(warnings, 2u);
}

}  // namespace
