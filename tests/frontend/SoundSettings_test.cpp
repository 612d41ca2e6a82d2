// SoundSettings: the settings pop-up's toggles read the stored switches,
// act on the sound manager at once and store both keys on every press.
#include <gtest/gtest.h>

#include <memory>

#include "frontend/SoundManager.h"
#include "frontend/SoundSettings.h"
#include "platform/audio/AudioSourceComponent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Image.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// Builds a small world holding the sound manager and the settings pop-up, presses the toggles by
// calling their methods directly, and checks static switches, overlays, audio source and stored
// keys together. The switches on SoundManager and the Settings store are shared by all the tests,
// so each test sets both before building anything. Objects are wired first and then stepped once;
// the toggle checks after that run without a further step, which is what proves that a press acts
// at once.
constexpr float kStep = 1.0f / 60.0f;

class SoundSettingsTest : public ::testing::Test {
 protected:
  sr_test::LogCapture logCapture;
  void SetUp() override {
    Settings::OpenInMemory();
    // The switches are static and outlive a test, so a press in one test would otherwise decide
    // how the next one begins.
    SoundManager::soundOn = 1;
    SoundManager::musicOn = 1;
  }
  void TearDown() override {
    Settings::Close();
  }

  // The manager with a looping menu music and a click, and the pop-up
  // with its two overlays; everything starts on the first step.
  void Make() {
    GameObject* root = GameObject::Create("SoundManager");
    manager = root->AddComponent<SoundManager>();
    auto clip = std::make_shared<AudioClip>();
    clip->samples.assign(AudioClip::kSampleRate, 0.1f);
    // Looping over the addresses of the manager's own fields fills them in place; this has to
    // happen before the first step, when the manager starts.
    for (AudioSourceComponent** field : {&manager->menuMusic, &manager->buttonClick}) {
      *field = GameObject::Create("Source", root->transform())->AddComponent<AudioSourceComponent>();
      (*field)->SetClip(clip);
    }
    manager->menuMusic->SetLoop(true);
    GameObject* popUp = GameObject::Create("PopUpSettings");
    soundOverlay = GameObject::Create("SoundOnOff", popUp->transform())->AddComponent<Image>();
    musicOverlay = GameObject::Create("MusicOnOff", popUp->transform())->AddComponent<Image>();
    // Both overlays begin hidden, so one that shows later was switched on by the pop-up.
    soundOverlay->enabled = musicOverlay->enabled = false;
    settings = popUp->AddComponent<SoundSettings>();
    world.Step(kStep);
  }

  World world;
  SoundManager* manager = nullptr;
  SoundSettings* settings = nullptr;
  Image* soundOverlay = nullptr;
  Image* musicOverlay = nullptr;
};

TEST(SoundSettings, OverlaysShowTheStoredSwitchesAndAnAbsentMusicKeyMeansOn) {
  const sr_test::LogCapture logCapture;
  struct Case {
    int sound;
    int music;  // -1: not stored
    bool soundOff, musicOff;
  };
  for (const Case& c : {Case{1, -1, false, false}, Case{0, 1, true, false}, Case{1, 0, false, true}}) {
    SCOPED_TRACE(testing::Message() << "SoundOn " << c.sound << ", MusicOn " << c.music);
    World fresh;
    Settings::OpenInMemory();
    // The statics say on in every case, so the overlay expected for a stored 0 can only come from
    // the store. No manager is built here either, so the pop-up must start without one.
    SoundManager::soundOn = SoundManager::musicOn = 1;
    Settings::SetInt("SoundOn", c.sound);
    if (c.music >= 0) Settings::SetInt("MusicOn", c.music);
    GameObject* popUp = GameObject::Create("PopUpSettings");
    auto* sound = GameObject::Create("SoundOnOff", popUp->transform())->AddComponent<Image>();
    auto* music = GameObject::Create("MusicOnOff", popUp->transform())->AddComponent<Image>();
    sound->enabled = music->enabled = false;
    popUp->AddComponent<SoundSettings>();
    fresh.Step(kStep);
    EXPECT_EQ(sound->enabled, c.soundOff);
    EXPECT_EQ(music->enabled, c.musicOff);
  }
  // This is a plain TEST without the fixture's TearDown, so it closes the store itself.
  Settings::Close();
}

TEST_F(SoundSettingsTest, SoundToggleMutesAtOnceAndTwoPressesRestoreEverything) {
  Make();
  settings->SoundOnOff();
  EXPECT_EQ(SoundManager::soundOn, 0);
  EXPECT_TRUE(soundOverlay->enabled);
  EXPECT_TRUE(manager->menuMusic->mute());
  // The fallback of -1 tells a missing key apart from a stored 0.
  EXPECT_EQ(Settings::GetInt("SoundOn", -1), 0);
  EXPECT_EQ(Settings::GetInt("MusicOn", -1), 1);
  settings->SoundOnOff();
  EXPECT_EQ(SoundManager::soundOn, 1);
  EXPECT_FALSE(soundOverlay->enabled);
  EXPECT_FALSE(manager->menuMusic->mute());
  EXPECT_EQ(Settings::GetInt("SoundOn", -1), 1);
  EXPECT_EQ(Settings::GetInt("MusicOn", -1), 1);
}

TEST_F(SoundSettingsTest, MusicToggleStopsAndStartsTheMusicAtOnce) {
  Make();
  // Without this precondition, silence after the press would prove nothing.
  ASSERT_TRUE(manager->menuMusic->isPlaying());
  settings->MusicOnOff();
  EXPECT_FALSE(manager->menuMusic->isPlaying());
  EXPECT_TRUE(musicOverlay->enabled);
  EXPECT_EQ(Settings::GetInt("MusicOn", -1), 0);
  EXPECT_EQ(Settings::GetInt("SoundOn", -1), 1);
  EXPECT_FALSE(manager->menuMusic->mute());  // the music switch leaves the sound switch alone
  settings->MusicOnOff();
  EXPECT_TRUE(manager->menuMusic->isPlaying());
  EXPECT_FALSE(musicOverlay->enabled);
  EXPECT_EQ(Settings::GetInt("MusicOn", -1), 1);
}

}  // namespace
