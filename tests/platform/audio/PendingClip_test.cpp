// Sounds wired before their samples exist: a source played early waits at
// its first sample and sounds from its start once the clip is made, only if
// it is still asked to play; and SoundSynth::Request hands out such a
// promise at once instead of waiting for a worker.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <thread>

#include "platform/audio/AudioSource.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/PendingClip.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/Log.h"
#include "support/AudioTestClips.h"
#include "support/LogCapture.h"

namespace engine {
namespace {
using testclips::Constant;
using testclips::kGlideFrames;
using testclips::Pull;
using testclips::Ramp;
using testclips::RampAt;

class PendingClipTest : public ::testing::Test {
 protected:
  sr_test::LogCapture logCapture;
  void SetUp() override {
    Debug::ClearLines();
  }
  void TearDown() override {
    SoundSynth::SetRequestsWait(true);
  }

  Mixer mixer;
};

TEST_F(PendingClipTest, PlayedBeforeItIsMadeItWaitsSilentlyThenPlaysFromItsStart) {
  auto pending = std::make_shared<PendingClip>();
  AudioSource source(mixer);
  source.SetClip(pending);
  EXPECT_TRUE(source.hasClip());
  EXPECT_EQ(source.clip(), nullptr);
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  for (float s : Pull(mixer, 2000)) ASSERT_EQ(s, 0.0f);
  EXPECT_EQ(source.timeSamples(), 0);

  const ClipPtr ramp = Ramp(1000);
  pending->Fulfil(ramp);
  EXPECT_EQ(source.clip(), ramp);
  const std::vector<float> out = Pull(mixer, 300);
  EXPECT_FLOAT_EQ(out[0], RampAt(0));  // nothing of it was skipped while it waited
  EXPECT_FLOAT_EQ(out[299], RampAt(299));
  EXPECT_EQ(source.timeSamples(), 300);
}

TEST_F(PendingClipTest, OnlyASourceStillAskedToPlaySoundsWhenTheSamplesArrive) {
  auto pending = std::make_shared<PendingClip>();
  AudioSource played(mixer), stopped(mixer), idle(mixer), replaced(mixer);
  for (AudioSource* s : {&played, &stopped, &idle, &replaced}) s->SetClip(pending);
  played.Play();
  stopped.Play();
  stopped.Stop();
  replaced.Play();
  replaced.SetClip(Ramp(10));  // a new clip stops it, and the promise no longer counts
  (void)Pull(mixer, 100);

  pending->Fulfil(Ramp(1000));
  const std::vector<float> out = Pull(mixer, 100);
  EXPECT_FLOAT_EQ(out[0], RampAt(0));  // one ramp, not two or three summed
  EXPECT_FLOAT_EQ(out[99], RampAt(99));
  EXPECT_TRUE(played.isPlaying());
  EXPECT_FALSE(stopped.isPlaying());
  EXPECT_FALSE(idle.isPlaying());
  EXPECT_FALSE(replaced.isPlaying());
  EXPECT_EQ(replaced.clip()->frames(), 10);
}

// Music opens mid-sound: arriving late it must fade in, not click in.
TEST_F(PendingClipTest, ALoopArrivingLateFadesInAndWraps) {
  auto pending = std::make_shared<PendingClip>();
  AudioSource music(mixer);
  music.SetClip(pending);
  music.SetLoop(true);
  music.SetVolume(0.5f);
  music.Play();
  (void)Pull(mixer, 512);
  pending->Fulfil(Constant(600, 0.4f));
  const std::vector<float> out = Pull(mixer, 1200);
  EXPECT_LT(out[0], 0.01f);
  EXPECT_GT(out[kGlideFrames / 2], out[10]);
  EXPECT_FLOAT_EQ(out[kGlideFrames + 1], 0.2f);
  EXPECT_FLOAT_EQ(out[1100], 0.2f);  // past its end: it loops
  EXPECT_TRUE(music.isPlaying());
}

TEST_F(PendingClipTest, AnEmptyOrWrongRateClipEndsTheWait) {
  auto wrongRate = std::make_shared<AudioClip>();
  wrongRate->name = "Slow";
  wrongRate->sampleRate = 22050;
  wrongRate->samples.assign(100, 0.1f);
  for (ClipPtr made : {ClipPtr(), ClipPtr(std::make_shared<AudioClip>()), ClipPtr(wrongRate)}) {
    auto pending = std::make_shared<PendingClip>();
    AudioSource source(mixer);
    source.SetClip(pending);
    source.Play();
    pending->Fulfil(made);
    for (float s : Pull(mixer, 200)) ASSERT_EQ(s, 0.0f);
    EXPECT_FALSE(source.isPlaying());
    ASSERT_NE(source.clip(), nullptr);
    EXPECT_TRUE(source.clip()->empty());
  }
}

// The samples arrive on a worker while a device thread mixes.
TEST_F(PendingClipTest, MadeOnOneThreadWhileMixedOnAnother) {
  auto pending = std::make_shared<PendingClip>();
  AudioSource source(mixer);
  source.SetClip(pending);
  source.Play();
  std::atomic<bool> heard{false};
  std::thread device([&] {
    std::vector<float> buffer(512 * 2);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!heard && std::chrono::steady_clock::now() < deadline) {
      mixer.Mix(buffer.data(), 512);
      if (buffer[0] != 0.0f) heard = buffer[0] == RampAt(0);
    }
  });
  std::thread maker([&] { pending->Fulfil(Ramp(48000)); });
  maker.join();
  device.join();
  EXPECT_TRUE(heard);
}

// A recipe that cannot finish until the test lets it, so a Request that
// waited for it would only come back after the gate's timeout.
std::atomic<bool> g_gateOpen{false};
synth::Wave Gated() {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!g_gateOpen && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  synth::Wave wave(0.01, false);
  for (long long i = 0; i < wave.frames(); ++i) wave.Add(i, 0.1f * static_cast<float>(std::sin(0.13 * i)));
  return wave;
}

TEST_F(PendingClipTest, ARequestDoesNotWaitForAWorkerUnlessRequestsWait) {
  g_gateOpen = false;
  SoundSynth::Register("TestGatedAway", Gated, -20);
  SoundSynth::SetRequestsWait(false);
  const PendingClipPtr away = SoundSynth::Request("TestGatedAway");  // starts its worker
  EXPECT_FALSE(away->isReady());
  EXPECT_EQ(SoundSynth::inMaking(), 1);
  EXPECT_EQ(SoundSynth::Request("TestGatedAway"), away);  // the same promise, not a second worker
  g_gateOpen = true;
  const ClipPtr made = away->Wait();
  EXPECT_EQ(SoundSynth::inMaking(), 0);
  EXPECT_EQ(SoundSynth::Make("TestGatedAway"), made);
  EXPECT_FALSE(made->empty());

  SoundSynth::SetRequestsWait(true);
  g_gateOpen = true;
  SoundSynth::Register("TestGatedHere", Gated, -20);
  EXPECT_TRUE(SoundSynth::Request("TestGatedHere")->isReady());
}

TEST_F(PendingClipTest, ARequestForAnUnknownSoundIsAnEmptyClipAndAWarning) {
  SoundSynth::SetRequestsWait(false);
  const PendingClipPtr unknown = SoundSynth::Request("Theremin");
  ASSERT_TRUE(unknown->isReady());
  EXPECT_TRUE(unknown->clip()->empty());
  EXPECT_EQ(unknown->clip()->name, "Theremin");
  EXPECT_TRUE(Debug::Contains("Theremin", LogLevel::Warning));
}

}  // namespace
}  // namespace engine
