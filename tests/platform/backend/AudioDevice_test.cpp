// The devices that drive the mixer: the headless one keeps sources moving
// on the game clock, and the SDL one plays on its own thread or, when no
// sound card opens, warns once and behaves like the headless one.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/audio/AudioSource.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SilentOutput.h"
#include "platform/backend/null/NullAudioDevice.h"
#include "platform/backend/sdl/SdlAudioDevice.h"
#include "platform/core/Log.h"
#include "support/AudioTestClips.h"
#include "support/LogCapture.h"

namespace engine {
namespace {
using testclips::Constant;
using testclips::Ramp;

constexpr double kFrame = 1.0 / 60.0;

class DeviceTest : public ::testing::Test {
 protected:
  sr_test::LogCapture logCapture;
  void SetUp() override {
    Debug::ClearLines();
  }

  [[nodiscard]] static int Warnings() {
    int n = 0;
    for (const LogLine& line : Debug::Lines()) n += line.level == LogLevel::Warning;
    return n;
  }

  Mixer mixer;
};

TEST_F(DeviceTest, NullDeviceAdvancesSourcesByTheFrameTime) {
  NullAudioDevice device;
  device.Open(mixer);
  EXPECT_FALSE(device.isAudible());
  AudioSource click(mixer);
  click.SetClip(Constant(4320, 0.3f));  // 0.09 s
  click.Play();
  device.Advance(kFrame);
  EXPECT_EQ(click.timeSamples(), 800);
  for (int i = 0; i < 4; ++i) device.Advance(kFrame);
  EXPECT_TRUE(click.isPlaying());  // 5 frames = 0.083 s
  device.Advance(kFrame);
  EXPECT_FALSE(click.isPlaying());
}

TEST_F(DeviceTest, NullDeviceDoesNothingUntilOpenedOrAfterClose) {
  NullAudioDevice device;
  AudioSource source(mixer);
  source.SetClip(Ramp(48000));
  source.Play();
  device.Advance(0.5);
  EXPECT_EQ(source.timeSamples(), 0);
  device.Open(mixer);
  device.Advance(0.25);
  EXPECT_EQ(source.timeSamples(), 12000);
  device.Close();
  device.Advance(0.25);
  EXPECT_EQ(source.timeSamples(), 12000);
}

TEST_F(DeviceTest, FractionsOfAFrameAddUp) {
  SilentOutput output;
  AudioSource source(mixer);
  source.SetClip(Ramp(48000));
  source.Play();
  const double thirdOfAFrame = 1.0 / (3.0 * Mixer::kSampleRate);
  for (int i = 0; i < 7; ++i) output.Pull(mixer, thirdOfAFrame);
  EXPECT_EQ(source.timeSamples(), 2);
  // Uneven window frames still come to exactly one second.
  source.Play();
  const double frames[] = {0.013, 0.021, 0.0166, 0.0494};
  for (int second = 0; second < 10; ++second)
    for (double dt : frames) output.Pull(mixer, dt);
  EXPECT_NEAR(source.timeSamples(), 0, 1);  // ten seconds of a one-second clip, which ended
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(DeviceTest, BadFrameTimesAreIgnoredWithAWarning) {
  SilentOutput output;
  AudioSource source(mixer);
  source.SetClip(Ramp(48000));
  source.Play();
  output.Pull(mixer, -1.0);
  output.Pull(mixer, NAN);
  output.Pull(mixer, INFINITY);
  EXPECT_EQ(source.timeSamples(), 0);
  EXPECT_EQ(Warnings(), 3);
}

// Runs body with SDL's audio driver forced to name, then restores it.
template <class Body>
void WithSdlDriver(const char* name, Body body) {
  const char* old = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = old ? old : "";
  setenv("SDL_AUDIODRIVER", name, 1);
  body();
  if (old) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else unsetenv("SDL_AUDIODRIVER");
}

TEST_F(DeviceTest, SdlWithoutASoundCardWarnsOnceAndKeepsTime) {
  WithSdlDriver("no-such-driver", [&] {
    SdlAudioDevice device;
    device.Open(mixer);
    EXPECT_FALSE(device.isAudible());
    EXPECT_EQ(Warnings(), 1);
    EXPECT_TRUE(Debug::Contains("playing silently", LogLevel::Warning));

    AudioSource source(mixer);
    source.SetClip(Ramp(48000));
    source.Play();
    for (int i = 0; i < 30; ++i) device.Advance(kFrame);
    EXPECT_EQ(source.timeSamples(), 24000);
    EXPECT_EQ(Warnings(), 1);
    device.Close();
    device.Close();
  });
}

// Whatever the machine has, the sound libraries' own output never reaches
// the terminal; a machine without a card gets our one warning.
TEST_F(DeviceTest, SdlProbingTheCardPrintsNothingOfItsOwn) {
  for (const char* driver : {"alsa", "pulseaudio", "no-such-driver"}) {
    SCOPED_TRACE(driver);
    Debug::ClearLines();
    WithSdlDriver(driver, [&] {
      SdlAudioDevice device;
      testing::internal::CaptureStderr();
      device.Open(mixer);
      const std::string terminal = testing::internal::GetCapturedStderr();
      EXPECT_EQ(terminal, "");
      EXPECT_EQ(Warnings(), device.isAudible() ? 0 : 1);
      device.Close();
    });
  }
}

TEST_F(DeviceTest, SdlPlaysOnItsOwnThread) {
  WithSdlDriver("dummy", [&] {
    SdlAudioDevice device;
    device.Open(mixer);
    ASSERT_TRUE(device.isAudible()) << (Debug::Lines().empty() ? "" : Debug::Lines().back().text);
    AudioSource source(mixer);
    source.SetClip(Constant(2400, 0.3f));  // 50 ms
    source.Play();
    device.Advance(10.0);  // a real device keeps its own time
    EXPECT_TRUE(source.isPlaying());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (source.isPlaying() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(source.isPlaying());
    device.Close();
    EXPECT_FALSE(device.isAudible());
  });
}

}  // namespace
}  // namespace engine
