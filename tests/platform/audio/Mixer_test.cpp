// What a sound source does when played through the mixer: start, restart,
// stop, loop, end, mute, volume, and a sum of many that never clips.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSourceComponent.h"
#include "platform/audio/AudioStream.h"
#include "platform/audio/Mixer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "support/AudioTestClips.h"
#include "support/LogCapture.h"

namespace engine {
namespace {
using testclips::Constant;
using testclips::kGlideFrames;
using testclips::Pull;
using testclips::Ramp;
using testclips::RampAt;

// The output once a clip that does not open on silence has faded in.
float Settled(Mixer& mixer) { return Pull(mixer, kGlideFrames + 1).back(); }

class MixerTest : public ::testing::Test {
 protected:
  sr_test::LogCapture logCapture;
  void SetUp() override {
    Debug::ClearLines();
  }

  Mixer mixer;
};

TEST_F(MixerTest, PlayStartsAtTheFirstFrameAndAgainRestarts) {
  AudioSource source(mixer);
  source.SetClip(Ramp(1000));
  EXPECT_FALSE(source.isPlaying());
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  std::vector<float> out = Pull(mixer, 300);
  EXPECT_FLOAT_EQ(out[0], RampAt(0));
  EXPECT_FLOAT_EQ(out[299], RampAt(299));
  EXPECT_EQ(source.timeSamples(), 300);

  source.Play();  // while playing: from the start again (the old sound fades for 5 ms)
  EXPECT_EQ(source.timeSamples(), 0);
  out = Pull(mixer, 300);
  EXPECT_FLOAT_EQ(out[kGlideFrames + 10], RampAt(kGlideFrames + 10));
}

TEST_F(MixerTest, StopSilencesAndRewinds) {
  AudioSource source(mixer);
  source.SetClip(Ramp(1000));
  source.Play();
  (void)Pull(mixer, 100);
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.timeSamples(), 0);
  (void)Pull(mixer, kGlideFrames);  // the fade of what was sounding
  for (float s : Pull(mixer, 100)) ASSERT_EQ(s, 0.0f);
  EXPECT_EQ(source.timeSamples(), 0);
}

TEST_F(MixerTest, OneShotEndsAfterItsLength) {
  AudioSource source(mixer);
  source.SetClip(Ramp(1000));
  source.Play();
  std::vector<float> out = Pull(mixer, 999);
  EXPECT_TRUE(source.isPlaying());
  out = Pull(mixer, 5);  // the last frame, then silence in the same buffer
  EXPECT_FLOAT_EQ(out[0], RampAt(999));
  for (int i = 1; i < 5; ++i) EXPECT_EQ(out[i], 0.0f);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(mixer.playingCount(), 0);
}

TEST_F(MixerTest, LoopWrapsToTheStart) {
  AudioSource source(mixer);
  source.SetClip(Ramp(1000));
  source.SetLoop(true);
  source.Play();
  const std::vector<float> out = Pull(mixer, 2500);
  EXPECT_FLOAT_EQ(out[999], RampAt(999));
  EXPECT_FLOAT_EQ(out[1000], RampAt(0));
  EXPECT_FLOAT_EQ(out[2499], RampAt(499));
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(source.timeSamples(), 500);
}

TEST_F(MixerTest, MutedSourceKeepsPlayingAndItsPlace) {
  AudioSource source(mixer);
  source.SetClip(Ramp(2000));
  source.SetMute(true);
  source.Play();
  for (float s : Pull(mixer, 600)) ASSERT_EQ(s, 0.0f);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(source.timeSamples(), 600);

  source.SetMute(false);  // heard again where it is by now, after a short glide
  const std::vector<float> out = Pull(mixer, 400);
  EXPECT_FLOAT_EQ(out[kGlideFrames + 10], RampAt(600 + kGlideFrames + 10));
  EXPECT_EQ(source.timeSamples(), 1000);
}

TEST_F(MixerTest, MutedOneShotStillEndsOnTime) {
  AudioSource source(mixer);
  source.SetClip(Ramp(1000));
  source.SetMute(true);
  source.Play();
  (void)Pull(mixer, 999);
  EXPECT_TRUE(source.isPlaying());
  (void)Pull(mixer, 1);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(MixerTest, MutingMidSoundGlidesInsteadOfClicking) {
  AudioSource source(mixer);
  source.SetClip(Constant(4800, 0.5f));
  source.Play();
  (void)Pull(mixer, 300);
  source.SetMute(true);
  const std::vector<float> out = Pull(mixer, 400);
  float previous = 0.5f;
  for (float s : out) {
    EXPECT_LE(previous - s, 0.5f / kGlideFrames + 1e-6f);  // never a step
    previous = s;
  }
  EXPECT_EQ(out[kGlideFrames], 0.0f);  // silent within 5 ms
}

// Largest jump between neighbouring output frames, the previous one included.
float LargestStep(float previous, const std::vector<float>& out) {
  float largest = 0;
  for (float s : out) {
    largest = std::max(largest, std::fabs(s - previous));
    previous = s;
  }
  return largest;
}

TEST_F(MixerTest, RestartStopAndNewClipFadeOutWhatWasSounding) {
  struct Case {
    const char* what;
    void (*cut)(AudioSource&);
  };
  const Case cases[] = {
      {"Play", [](AudioSource& s) { s.Play(); }},
      {"Stop", [](AudioSource& s) { s.Stop(); }},
      {"SetClip", [](AudioSource& s) { s.SetClip(Ramp(1000)); }},
  };
  for (const Case& c : cases) {
    AudioSource source(mixer);
    source.SetClip(Ramp(1000));
    source.Play();
    const float last = Pull(mixer, 600).back();  // the ramp stands at 0.06: a cut would jump that far
    c.cut(source);
    const std::vector<float> out = Pull(mixer, 400);
    EXPECT_LT(LargestStep(last, out), 0.001f) << c.what;
    const float expected = source.isPlaying() ? RampAt(kGlideFrames + 1) : 0.0f;
    EXPECT_NEAR(out[kGlideFrames + 1], expected, 1e-6f) << c.what << ": the fade is over after 5 ms";
  }
}

TEST_F(MixerTest, AClipThatDoesNotOpenOnSilenceFadesIn) {
  AudioSource source(mixer);
  source.SetClip(Constant(1000, 0.5f));
  source.Play();
  const std::vector<float> out = Pull(mixer, 300);
  EXPECT_LT(LargestStep(0.0f, out), 0.5f / kGlideFrames + 1e-6f);
  EXPECT_FLOAT_EQ(out[kGlideFrames], 0.5f);
}

TEST_F(MixerTest, ALoopCutNearItsEndFadesOnThroughItsStart) {
  // A cosine loop: it ends at full level and starts there again.
  auto wave = std::make_shared<AudioClip>();
  for (int i = 0; i < 1000; ++i) wave->samples.push_back(0.05f * static_cast<float>(std::cos(6.283185307179586 * i / 1000)));
  AudioSource source(mixer);
  source.SetClip(wave);
  source.SetLoop(true);
  source.Play();
  const float last = Pull(mixer, 900).back();  // 100 frames before the end: the fade wraps
  source.Play();
  const std::vector<float> out = Pull(mixer, 400);
  EXPECT_LT(LargestStep(last, out), 0.001f);
  EXPECT_NEAR(out[kGlideFrames + 1], wave->samples[kGlideFrames + 1], 1e-6f);
}

// Music is held as 16-bit: it must sound as its float original does, through
// the loop's wrap and the fade of a restart, to within one 16-bit step.
TEST_F(MixerTest, ASixteenBitClipPlaysAsItsFloatOriginal) {
  auto compact = std::make_shared<AudioClip>(*Ramp(500));
  compact->StoreAs16Bit();
  ASSERT_TRUE(compact->samples.empty());
  ASSERT_EQ(compact->frames(), 500);
  std::vector<std::vector<float>> heard;
  for (ClipPtr clip : {Ramp(500), ClipPtr(compact)}) {
    AudioSource source(mixer);
    source.SetClip(clip);
    source.SetLoop(true);
    source.Play();
    std::vector<float> out = Pull(mixer, 700);  // wraps once
    source.Play();                              // the cut-off sound fades while the start plays
    const std::vector<float> restart = Pull(mixer, 300);
    out.insert(out.end(), restart.begin(), restart.end());
    heard.push_back(out);
  }
  ASSERT_EQ(heard[0].size(), heard[1].size());
  for (size_t i = 0; i < heard[0].size(); ++i) ASSERT_NEAR(heard[0][i], heard[1][i], 1.0f / 32767) << i;
  EXPECT_FLOAT_EQ(heard[0][600], RampAt(100));  // the wrap really happened
}

TEST_F(MixerTest, VolumeAndMasterVolumeScale) {
  AudioSource source(mixer);
  source.SetClip(Ramp(1000));
  source.SetVolume(0.5f);
  source.Play();
  EXPECT_FLOAT_EQ(Pull(mixer, 1)[0], 0.5f * RampAt(0));
  mixer.SetMasterVolume(0.5f);
  // The master applies at once; the source's own volume has not changed.
  EXPECT_FLOAT_EQ(Pull(mixer, 1)[0], 0.25f * RampAt(1));
}

TEST_F(MixerTest, VolumesAreClampedAndNanIsRefused) {
  AudioSource source(mixer);
  source.SetVolume(2.0f);
  EXPECT_EQ(source.volume(), 1.0f);
  source.SetVolume(-1.0f);
  EXPECT_EQ(source.volume(), 0.0f);
  source.SetVolume(NAN);
  EXPECT_EQ(source.volume(), 0.0f);
  EXPECT_TRUE(Debug::Contains("volume", LogLevel::Warning));
  mixer.SetMasterVolume(3.0f);
  EXPECT_EQ(mixer.masterVolume(), 1.0f);
}

TEST_F(MixerTest, SourcesAdd) {
  AudioSource a(mixer), b(mixer);
  a.SetClip(Constant(1000, 0.1f));
  b.SetClip(Constant(1000, 0.2f));
  a.Play();
  b.Play();
  EXPECT_FLOAT_EQ(Settled(mixer), 0.3f);
}

TEST_F(MixerTest, LoudSumsAreBentSoftlyIntoRange) {
  // A lone clip at -3 dBFS passes untouched.
  {
    AudioSource one(mixer);
    one.SetClip(Constant(1000, 0.7079f));
    one.Play();
    EXPECT_FLOAT_EQ(Settled(mixer), 0.7079f);
  }
  // Sums past full scale bend below the -1.2 dBFS ceiling and keep their
  // order (a hard clip would flatten them all)...
  auto levelOf = [&](int count, float value) {
    std::vector<std::unique_ptr<AudioSource>> sources;
    for (int i = 0; i < count; ++i) {
      sources.push_back(std::make_unique<AudioSource>(mixer));
      sources.back()->SetClip(Constant(1000, value));
      sources.back()->Play();
    }
    return Settled(mixer);
  };
  float previous = 0;
  for (int n = 1; n <= 5; ++n) {
    const float level = levelOf(n, 0.22f);
    EXPECT_LT(level, 0.87f) << n << " sources";
    EXPECT_GT(level, previous) << n << " sources";
    previous = level;
  }
  // ...and however many full-scale sources play, either way up, the sum
  // stays under it.
  for (float sign : {1.0f, -1.0f}) {
    const float level = levelOf(24, sign);
    EXPECT_LE(std::fabs(level), 0.87f);
    EXPECT_GT(std::fabs(level), 0.86f);
  }
}

TEST_F(MixerTest, TheLimiterCountsTheEffectsItActedOn) {
  AudioSource quiet(mixer), loud(mixer), music(mixer);
  quiet.SetClip(Constant(500, 0.3f));
  loud.SetClip(Constant(500, 0.7f));
  music.SetClip(Constant(500, 0.1f));
  music.SetLoop(true);
  music.Play();
  quiet.Play();
  (void)Pull(mixer, 600);  // 0.4: under the knee
  quiet.Play();
  loud.Play();
  (void)Pull(mixer, 300);  // 1.1 together: bent
  quiet.Stop();            // cut short: counted all the same
  (void)Pull(mixer, 300);
  const Mixer::LimiterReport report = mixer.limiterReport();
  EXPECT_EQ(report.effects, 3);  // the loop is no effect
  EXPECT_EQ(report.limited, 2);
}

TEST_F(MixerTest, SkipMovesEveryVoiceOnAsMixWouldWithoutMixing) {
  AudioSource once(mixer), loop(mixer);
  once.SetClip(Ramp(1000));
  loop.SetClip(Ramp(1000));
  loop.SetLoop(true);
  once.Play();
  loop.Play();
  mixer.Skip(700);
  EXPECT_EQ(once.timeSamples(), 700);
  mixer.Skip(2550);
  EXPECT_FALSE(once.isPlaying());
  EXPECT_TRUE(loop.isPlaying());
  EXPECT_EQ(loop.timeSamples(), 250);
  EXPECT_FLOAT_EQ(Pull(mixer, 1)[0], RampAt(250));  // at full level at once: nothing was heard to glide from
  EXPECT_EQ(mixer.limiterReport().effects, 1);
}

// A stream that counts its frames and every read it was asked for.
class CountingStream final : public AudioStream {
 public:
  const std::string& name() const override { return name_; }
  long long period() const override { return 1000; }
  void Read(long long frame, float* out, int frames) override {
    reads.push_back(frame);
    for (int i = 0; i < frames; ++i) out[i] = static_cast<float>((frame + i) % 1000 + 1) / 10000.0f;
  }
  size_t heldBytes() const override { return 0; }
  std::vector<long long> reads;

 private:
  std::string name_ = "Counting";
};

TEST_F(MixerTest, AStreamPlaysOnRoundItsRepeatsAndIsNotReadWhileSilent) {
  auto stream = std::make_shared<CountingStream>();
  AudioSource music(mixer);
  music.SetStream(stream);
  music.SetLoop(true);
  EXPECT_TRUE(music.hasClip());
  EXPECT_EQ(music.clip(), nullptr);
  music.Play();
  std::vector<float> out = Pull(mixer, 1200);
  EXPECT_FLOAT_EQ(out[kGlideFrames + 10], RampAt(kGlideFrames + 10));  // after its 5 ms fade-in
  EXPECT_FLOAT_EQ(out[1100], RampAt(100));                              // round the repeat
  EXPECT_EQ(music.timeSamples(), 200);
  music.SetMute(true);
  (void)Pull(mixer, kGlideFrames + 10);
  const size_t reads = stream->reads.size();
  (void)Pull(mixer, 2000);
  mixer.Skip(5000);
  EXPECT_EQ(stream->reads.size(), reads);  // muted or skipped, nothing is made
  EXPECT_TRUE(music.isPlaying());
  EXPECT_EQ(music.timeSamples(), (200 + kGlideFrames + 10 + 2000 + 5000) % 1000);
  music.SetLoop(false);
  mixer.Skip(1000);
  EXPECT_FALSE(music.isPlaying());  // a stream not looping ends at its period
}

TEST_F(MixerTest, NothingPlaysWithoutAClip) {
  AudioSource source(mixer);
  source.Play();
  EXPECT_FALSE(source.isPlaying());
  source.SetClip(std::make_shared<AudioClip>());  // empty
  source.Play();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(MixerTest, NewClipStopsTheSourceAndAWrongRateIsRefused) {
  AudioSource source(mixer);
  ClipPtr ramp = Ramp(1000);
  source.SetClip(ramp);
  source.Play();
  source.SetClip(Ramp(500));
  EXPECT_FALSE(source.isPlaying());

  auto slow = std::make_shared<AudioClip>();
  slow->name = "Slow";
  slow->sampleRate = 22050;
  slow->samples.assign(100, 0.1f);
  source.SetClip(ramp);
  source.SetClip(slow);
  EXPECT_EQ(source.clip(), ramp);
  EXPECT_TRUE(Debug::Contains("'Slow' is at 22050 Hz", LogLevel::Warning));
}

TEST_F(MixerTest, ADestroyedSourceFallsSilentAndItsVoiceIsReused) {
  auto source = std::make_unique<AudioSource>(mixer);
  source->SetClip(Constant(1000, 0.2f));
  source->SetLoop(true);
  source->Play();
  source.reset();
  EXPECT_EQ(mixer.playingCount(), 0);
  EXPECT_EQ(Pull(mixer, 1)[0], 0.0f);
  AudioSource fresh(mixer);  // takes the old slot and none of its state
  EXPECT_FALSE(fresh.isPlaying());
  EXPECT_FALSE(fresh.loop());
  EXPECT_EQ(fresh.clip(), nullptr);
}

TEST_F(MixerTest, BadMixArgumentsWriteNothing) {
  AudioSource source(mixer);
  source.SetClip(Ramp(100));
  source.Play();
  mixer.Mix(nullptr, 64);
  float untouched[2] = {5, 5};
  mixer.Mix(untouched, 0);
  EXPECT_EQ(untouched[0], 5.0f);
  EXPECT_EQ(source.timeSamples(), 0);
}

TEST_F(MixerTest, GameThreadAndAudioThreadTogether) {
  AudioSource source(mixer);
  source.SetClip(Constant(480, 0.9f));
  std::atomic<bool> done{false};
  std::atomic<bool> inRange{true};
  std::thread device([&] {
    std::vector<float> buffer(512 * 2);
    while (!done) {
      mixer.Mix(buffer.data(), 512);
      for (float s : buffer)
        if (!(s >= -1.0f && s <= 1.0f)) inRange = false;
    }
  });
  for (int i = 0; i < 20000; ++i) {
    source.Play();
    source.SetMute(i % 3 == 0);
    source.SetVolume(static_cast<float>(i % 10) / 10.0f);
    if (i % 7 == 0) source.Stop();
  }
  done = true;
  device.join();
  EXPECT_TRUE(inRange);
}

TEST(AudioSourceComponent, LivesOnAnObjectAndDiesWithIt) {
  Mixer mixer;
  {
    World world;
    GameObject* music = GameObject::Create("Music");
    auto* added = music->AddComponent<AudioSourceComponent>(mixer);
    AudioSourceComponent* found = music->GetComponent<AudioSourceComponent>();
    ASSERT_EQ(found, added);
    found->SetClip(Constant(1000, 0.25f));
    found->SetLoop(true);
    found->Play();
    EXPECT_FLOAT_EQ(Settled(mixer), 0.25f);
  }
  EXPECT_EQ(mixer.playingCount(), 0);
  EXPECT_EQ(Pull(mixer, 1)[0], 0.0f);
}

}  // namespace
}  // namespace engine
