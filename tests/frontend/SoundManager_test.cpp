// SoundManager: the stored switch, muting every source, which effects may
// start, the delayed pop-up sound, the music fade and the singleton lookup.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frontend/SoundManager.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/PendingClip.h"
#include "platform/audio/SilentOutput.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/World.h"
#include "platform/storage/Settings.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// One frame, which at the clips' sample rate is 800 samples; the tests compare playback positions
// on that basis.
constexpr float kStep = 1.0f / 60.0f;

// A clip of constant, non-zero samples: the tests look at its length and the playback position,
// not at how it sounds.
ClipPtr Clip(float seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "test";
  clip->samples.assign(static_cast<size_t>(seconds * AudioClip::kSampleRate), 0.1f);
  return clip;
}

class SoundManagerTest : public ::testing::Test {
 protected:
  sr_test::LogCapture logCapture;
  void SetUp() override {
    Debug::ClearLines();
    Settings::OpenInMemory();
    // The two switches are static and keep what the last test left in them. The sleep timeout is
    // set to 0 so that the -1 found later must have come from the manager's Start.
    SoundManager::soundOn = 1;
    SoundManager::musicOn = 1;
    Screen::SetSleepTimeout(0);
  }

  // A manager with one child source per sound, every one with a clip
  // unless named in noClip. Start runs on the first Step.
  SoundManager* MakeManager(const std::vector<std::string>& noClip = {}) {
    // The sources are wired after the component is added, which works because Start waits for the
    // first frame. A test can still change stored settings, clips or volumes between MakeManager
    // and the first Run.
    GameObject* root = GameObject::Create("SoundManager");
    manager = root->AddComponent<SoundManager>();
    auto source = [&](const std::string& name, float seconds, bool loop = false) {
      auto* s = GameObject::Create(name, root->transform())->AddComponent<AudioSourceComponent>();
      // A source named in noClip is still made and wired, only left without a clip, so the manager
      // meets an empty source and not a null pointer.
      if (std::find(noClip.begin(), noClip.end(), name) == noClip.end()) s->SetClip(Clip(seconds));
      s->SetLoop(loop);
      sources.push_back(s);
      return s;
    };
    manager->buttonClick = source("buttonClick", 0.2f);
    // Both pieces loop and last 4 seconds, longer than the stretches over which the tests compare
    // positions, so a growing position is not upset by a wrap to the start.
    manager->menuMusic = source("menuMusic", 4, true);
    manager->gameplayMusic = source("gameplayMusic", 4, true);
    manager->toolClick = source("toolClick", 0.2f);
    manager->taskCompleted = source("taskCompleted", 0.5f);
    manager->error = source("error", 0.3f);
    manager->timeCountdown = source("timeCountdown", 0.5f);
    manager->levelCleared = source("levelCleared", 1);
    manager->levelFailed = source("levelFailed", 1);
    manager->popup = source("popup", 0.3f);
    return manager;
  }

  // Frames of game time, with the mixer pulled as a silent device would.
  void Run(int frames) {
    // The game moves first and the sound follows by the same time. The pull is what carries
    // playback positions forward, so a sound started between two Runs still stands at sample 0.
    for (int i = 0; i < frames; ++i) {
      world.Step(kStep);
      output.Pull(Mixer::Main(), kStep);
    }
  }

  World world;
  SilentOutput output;
  SoundManager* manager = nullptr;
  std::vector<AudioSourceComponent*> sources;
};

TEST_F(SoundManagerTest, FreshInstallStoresSoundOnAndStartsTheMusic) {
  MakeManager();
  Run(1);
  // The default of -1 shows that the key was really written, not just read as on.
  EXPECT_EQ(Settings::GetInt("SoundOn", -1), 1);
  EXPECT_EQ(SoundManager::soundOn, 1);
  for (auto* s : sources) EXPECT_FALSE(s->mute());
  EXPECT_TRUE(manager->menuMusic->isPlaying());  // the front end's piece
  EXPECT_FALSE(manager->gameplayMusic->isPlaying());
  EXPECT_EQ(Screen::sleepTimeout(), -1);
}

TEST_F(SoundManagerTest, StoredOffStartsMutedWithTheMusicRunningSilently) {
  Settings::SetInt("SoundOn", 0);
  MakeManager();
  Run(1);
  EXPECT_EQ(SoundManager::soundOn, 0);
  for (auto* s : sources) EXPECT_TRUE(s->mute());
  // The music runs although muted, so switching the sound on later joins the piece where it has
  // got to.
  EXPECT_TRUE(manager->menuMusic->isPlaying());
  manager->Play_ButtonClick();
  manager->Play_PopUp(0);
  // Even with a delay of 0 the pop-up sound might wait for a frame, so two are run before looking.
  Run(2);
  EXPECT_FALSE(manager->buttonClick->isPlaying());
  EXPECT_FALSE(manager->popup->isPlaying());
}

TEST_F(SoundManagerTest, AStoredValueThatIsNeitherZeroNorOneSwitchesSoundOn) {
  // Any value other than 0 or 1 is taken as on, warned about and written back as 1, so the next
  // start finds a valid setting.
  Settings::SetInt("SoundOn", 7);
  MakeManager();
  Run(1);
  EXPECT_EQ(SoundManager::soundOn, 1);
  EXPECT_EQ(Settings::GetInt("SoundOn"), 1);
  EXPECT_TRUE(Debug::Contains("SoundOn is 7", LogLevel::Warning));
}

TEST_F(SoundManagerTest, SetSoundMutesEverySourceAndTheMusicCarriesOn) {
  MakeManager();
  Run(30);
  manager->SetSound(false);
  EXPECT_EQ(Settings::GetInt("SoundOn", -1), 0);
  EXPECT_EQ(SoundManager::soundOn, 0);
  for (auto* s : sources) EXPECT_TRUE(s->mute());
  // Half a second is played muted after this. A higher position at the end proves that muting
  // neither paused nor restarted the piece; at about one second in all, the 4-second loop has not
  // wrapped.
  const int before = manager->menuMusic->timeSamples();
  Run(30);
  manager->SetSound(true);
  EXPECT_EQ(SoundManager::soundOn, 1);
  for (auto* s : sources) EXPECT_FALSE(s->mute());
  EXPECT_TRUE(manager->menuMusic->isPlaying());
  EXPECT_GT(manager->menuMusic->timeSamples(), before);  // not back at the start
}

// A child process flips the switch and dies without closing the store, as a
// killed game would: the choice must already be in the file.
TEST_F(SoundManagerTest, SetSoundIsOnDiskWhenItReturns) {
  // mkdtemp writes the real name over the six X's, so it needs a string it can change, and the
  // same string then names the directory to remove.
  std::string pattern = (std::filesystem::temp_directory_path() / "sr-sound-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path store = std::filesystem::path(pattern) / "settings.db";
  MakeManager();
  Run(1);
  // Off, on, off: each round has to change what the file holds, so none can pass on the value left
  // by the one before.
  for (const bool enabled : {false, true, false}) {
    SCOPED_TRACE(enabled ? "on" : "off");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child works on its own copy of the manager and must leave through _exit. That runs no
    // destructors or exit handlers, so nothing but SetSound can have written the value, and the
    // child does not go on into the remaining tests.
    if (child == 0) {
      Settings::Open(store);
      manager->SetSound(enabled);
      _exit(0);
    }
    int status = 0;
    // The parent opens the file only when the child has ended, and then makes sure that it exited
    // by itself and was not stopped by a signal.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_TRUE(Settings::Open(store));
    EXPECT_EQ(Settings::GetInt("SoundOn", -1), enabled ? 1 : 0);
    // Lets go of the file before the next child is forked and opens it.
    Settings::OpenInMemory();
  }
  Settings::OpenInMemory();
  std::filesystem::remove_all(pattern);
}

TEST_F(SoundManagerTest, EffectsStartOnlyWithAClipAndSoundOn) {
  struct Case {
    const char* name;
    std::function<void(SoundManager&)> play;
    std::function<AudioSourceComponent*(SoundManager&)> source;
  };
  // The table takes the manager as an argument because it is written before the manager exists.
  // The pop-up sound is left out, since it starts after a delay and has a test of its own.
  const std::vector<Case> cases = {
      {"buttonClick", [](SoundManager& m) { m.Play_ButtonClick(); }, [](SoundManager& m) { return m.buttonClick; }},
      {"taskCompleted", [](SoundManager& m) { m.Play_TaskCompleted(); }, [](SoundManager& m) { return m.taskCompleted; }},
      {"error", [](SoundManager& m) { m.Play_Error(); }, [](SoundManager& m) { return m.error; }},
      {"timeCountdown", [](SoundManager& m) { m.Play_TimeCountdown(); }, [](SoundManager& m) { return m.timeCountdown; }},
      {"toolClick", [](SoundManager& m) { m.Play_ToolClick(); }, [](SoundManager& m) { return m.toolClick; }},
      {"levelCleared", [](SoundManager& m) { m.Play_LevelCleared(); }, [](SoundManager& m) { return m.levelCleared; }},
      {"levelFailed", [](SoundManager& m) { m.Play_LevelFailed(); }, [](SoundManager& m) { return m.levelFailed; }},
  };
  MakeManager({"error"});
  Run(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AudioSourceComponent* s = c.source(*manager);
    // The switch is set directly, not through SetSound, so no source is muted here. What is tested
    // is that the play call itself declines to start.
    SoundManager::soundOn = 0;
    c.play(*manager);
    EXPECT_FALSE(s->isPlaying());
    SoundManager::soundOn = 1;
    c.play(*manager);
    EXPECT_EQ(s->isPlaying(), std::string(c.name) != "error");  // "error" has no clip
  }
}

TEST_F(SoundManagerTest, AToolClickIsNotRestartedWhileAButtonClickIs) {
  MakeManager();
  Run(1);
  manager->Play_ToolClick();
  manager->Play_ButtonClick();
  // Three frames are 2400 samples, well inside the 0.2-second clips, so both are still sounding at
  // the second click. The tool click keeps its position, while the button click goes back to 0 and
  // stays there until the next pull.
  Run(3);
  manager->Play_ToolClick();
  manager->Play_ButtonClick();
  EXPECT_GT(manager->toolClick->timeSamples(), 0);
  EXPECT_EQ(manager->buttonClick->timeSamples(), 0);
}

TEST_F(SoundManagerTest, StopTimeCountdownStopsEvenWithSoundOff) {
  MakeManager();
  Run(1);
  manager->Play_TimeCountdown();
  SoundManager::soundOn = 0;
  // Stopping must not look at the switch as playing does, or a countdown begun with sound on could
  // not be ended once it is off.
  manager->Stop_TimeCountdown();
  EXPECT_FALSE(manager->timeCountdown->isPlaying());
}

TEST_F(SoundManagerTest, PopUpSoundsAfterItsDelayAndNotAtAllWhenOffAtTheCall) {
  MakeManager();
  Run(1);
  manager->Play_PopUp(0.4f);
  // The delay is 24 frames long. After 23 nothing may sound; two more make 25, or 0.417 s.
  Run(23);  // 0.383 s
  EXPECT_FALSE(manager->popup->isPlaying());
  Run(2);
  EXPECT_TRUE(manager->popup->isPlaying());

  manager->popup->Stop();
  SoundManager::soundOn = 0;
  // The switch is read at the call and not when the delay ends, so putting it back on straight
  // away does not bring the sound back. The 30 frames run well past the 0.4 s.
  manager->Play_PopUp(0.4f);
  SoundManager::soundOn = 1;
  Run(30);
  EXPECT_FALSE(manager->popup->isPlaying());
}

TEST_F(SoundManagerTest, MusicObeysTheMusicSwitch) {
  // Nothing is stored for the music here, so Start has to leave this value as it is. The sound
  // switch is on throughout, which shows that the two are separate.
  SoundManager::musicOn = 0;
  MakeManager();
  Run(1);
  EXPECT_FALSE(manager->gameplayMusic->isPlaying());
  manager->Play_MenuMusic();
  EXPECT_FALSE(manager->menuMusic->isPlaying());
  SoundManager::musicOn = 1;
  manager->Play_MenuMusic();
  EXPECT_TRUE(manager->menuMusic->isPlaying());
  manager->Stop_MenuMusic();
  EXPECT_FALSE(manager->menuMusic->isPlaying());
}

TEST_F(SoundManagerTest, GameplayMusicFadesOutOverTwoHundredFramesThenStopsAtItsVolume) {
  MakeManager();
  Run(1);
  manager->Play_GameplayMusic();
  manager->gameplayMusic->SetVolume(1);
  manager->Stop_GameplayMusic();  // the first step is taken at once
  // With the step taken in the call, 199 of the 200 are done: the piece still plays, at a volume
  // that is nearly nothing.
  Run(198);
  EXPECT_TRUE(manager->gameplayMusic->isPlaying());
  EXPECT_GT(manager->gameplayMusic->volume(), 0.0f);
  EXPECT_LT(manager->gameplayMusic->volume(), 0.02f);
  Run(3);
  EXPECT_FALSE(manager->gameplayMusic->isPlaying());
  // The volume is put back once the piece has stopped, or the next time it is played it would be
  // silent.
  EXPECT_FLOAT_EQ(manager->gameplayMusic->volume(), 1.0f);
}

// The front end plays the menu music, the rooms the gameplay music: a
// second's crossfade at each change, and room after room the piece plays on.
TEST_F(SoundManagerTest, EnteringAndLeavingARoomCrossfadesThePieces) {
  world.RegisterScene("Room", [] {});
  world.RegisterScene("Map", [] {});
  MakeManager();
  // A level other than 1 is needed to tell a fade that returns to the source's own volume from one
  // that returns to full.
  manager->gameplayMusic->SetVolume(0.8f);  // as wired: the level fades return to
  Run(1);
  ASSERT_TRUE(manager->menuMusic->isPlaying());
  world.RequestSceneLoad("Room");
  Run(30);  // half-way: both sound, at equal power
  EXPECT_TRUE(manager->menuMusic->isPlaying());
  EXPECT_TRUE(manager->gameplayMusic->isPlaying());
  // Equal power means that the squares of the two levels add up to 1. Half-way each is about 0.71,
  // and 0.5 + 0.5 = 1. The gameplay volume is divided by its own level of 0.8 first.
  const float in = manager->gameplayMusic->volume() / 0.8f, out = manager->menuMusic->volume();
  EXPECT_NEAR(in * in + out * out, 1.0f, 0.02f);
  // The sum alone would also hold at the very start, with 0 and 1, so this makes sure that the
  // fade has moved on.
  EXPECT_GT(in, 0.5f);
  // Together with the 30 frames above this is 65, a little more than the one-second fade.
  Run(35);
  EXPECT_FALSE(manager->menuMusic->isPlaying());
  EXPECT_FLOAT_EQ(manager->menuMusic->volume(), 1.0f);
  EXPECT_FLOAT_EQ(manager->gameplayMusic->volume(), 0.8f);
  // Taken after about a second of play. Had the next room started the piece again, ten frames
  // would have brought it to 8000 samples at most, far below this.
  const int playedSoFar = manager->gameplayMusic->timeSamples();
  world.RequestSceneLoad("Room");  // the next level
  Run(10);
  EXPECT_GT(manager->gameplayMusic->timeSamples(), playedSoFar);
  EXPECT_FALSE(manager->menuMusic->isPlaying());
  // Back to the map, and into a room again before that fade is done: the
  // fade turns round from where it stood, without a jump.
  world.RequestSceneLoad("Map");
  Run(20);
  const float menuHalfWay = manager->menuMusic->volume();
  world.RequestSceneLoad("Room");
  Run(1);
  // One frame moves a fade only a little, which the 0.1 allows for. Starting the new fade from
  // full or from silence would miss by far more.
  EXPECT_NEAR(manager->menuMusic->volume(), menuHalfWay, 0.1f);
  Run(65);
  EXPECT_FALSE(manager->menuMusic->isPlaying());
  EXPECT_FLOAT_EQ(manager->gameplayMusic->volume(), 0.8f);
  // With music off a scene change starts nothing.
  manager->SetMusic(false);
  world.RequestSceneLoad("Map");
  Run(5);
  EXPECT_FALSE(manager->menuMusic->isPlaying());
  EXPECT_FALSE(manager->gameplayMusic->isPlaying());
}

TEST_F(SoundManagerTest, InstanceFindsCachesAndNeverMakesOne) {
  EXPECT_EQ(SoundManager::Instance(), nullptr);
  EXPECT_TRUE(GameObject::FindAllByName("SoundManager").empty());
  MakeManager();
  EXPECT_EQ(SoundManager::Instance(), manager);
  Run(2);
  GameObject::Destroy(manager->gameObject());
  // Asked before another frame runs: the remembered pointer must not be handed out once its object
  // has been destroyed.
  EXPECT_EQ(SoundManager::Instance(), nullptr);
}

TEST_F(SoundManagerTest, ItSurvivesSceneLoadsAndASecondOneIsRemoved) {
  world.RegisterScene("Home", [] {});
  MakeManager();
  Run(1);
  world.RequestSceneLoad("Home");
  // The load has only been requested at this point. The two frames below carry it out, and the
  // lookup after them must still give the first manager.
  ASSERT_EQ(SoundManager::Instance(), manager);
  GameObject::Create("Second")->AddComponent<SoundManager>();
  Run(2);
  EXPECT_EQ(GameObject::FindAllByName("Second").size(), 0u);
  EXPECT_EQ(SoundManager::Instance(), manager);
}

}  // namespace

TEST_F(SoundManagerTest, AStoredMusicOffIsHonouredAtStartWithoutASettingsScreen) {
  Settings::SetInt("SoundOn", 1);
  // Start has to read this key itself; the static switch was left at 1 by SetUp, so the 0 checked
  // below can only come from the store.
  Settings::SetInt("MusicOn", 0);
  MakeManager();
  Run(1);
  EXPECT_EQ(SoundManager::musicOn, 0);
  EXPECT_FALSE(manager->menuMusic->isPlaying());
  EXPECT_FALSE(manager->gameplayMusic->isPlaying());
}

TEST_F(SoundManagerTest, SetMusicStopsAndStartsTheMusicAtOnce) {
  MakeManager();
  Run(1);
  // No frame is run from here to the end of the test, so both stopping and starting have to happen
  // inside the calls.
  manager->SetMusic(false);
  EXPECT_EQ(SoundManager::musicOn, 0);
  EXPECT_FALSE(manager->menuMusic->isPlaying());
  manager->Play_GameplayMusic();  // music off: nothing starts it again
  EXPECT_FALSE(manager->gameplayMusic->isPlaying());
  manager->SetMusic(true);
  EXPECT_EQ(SoundManager::musicOn, 1);
  // No room has been entered, so the piece that comes back is the menu's, although the gameplay
  // music was the last one asked for.
  EXPECT_TRUE(manager->menuMusic->isPlaying());
}

// In a window the sounds are still being made when the manager starts: the
// music it starts then, and an effect asked for early, sound from their
// first sample once made, and a muted start stays muted when they arrive.
TEST_F(SoundManagerTest, SoundsNotYetMadeStartWhenMadeFromTheirStart) {
  for (const int stored : {1, 0}) {
    SCOPED_TRACE(stored);
    Settings::SetInt("SoundOn", stored);
    MakeManager();
    auto music = std::make_shared<PendingClip>();
    auto chime = std::make_shared<PendingClip>();
    // Replaces the finished clips before the first frame, so Start already meets sounds that are
    // still being made.
    manager->menuMusic->SetClip(music);
    manager->taskCompleted->SetClip(chime);
    Run(1);
    EXPECT_TRUE(manager->menuMusic->isPlaying());
    EXPECT_TRUE(Debug::Contains("the menu music starts once it is made", LogLevel::Info));
    manager->Play_TaskCompleted();
    // A source waiting for its clip counts as playing. With sound off the chime was never started,
    // so it must not sound when its clip arrives either.
    EXPECT_EQ(manager->taskCompleted->isPlaying(), stored == 1);
    Run(20);
    // Twenty frames were pulled, yet the position has not moved: waiting uses up none of the
    // piece.
    EXPECT_EQ(manager->menuMusic->timeSamples(), 0);

    music->Fulfil(Clip(4));
    chime->Fulfil(Clip(0.5f));
    Run(3);
    // Counted from the arrival of the clip. Had the waiting time been counted too, the position
    // would be 23 frames in, or 18400 samples.
    EXPECT_EQ(manager->menuMusic->timeSamples(), 3 * 800);  // 1/60 s is 800 samples
    EXPECT_EQ(manager->taskCompleted->timeSamples(), stored == 1 ? 3 * 800 : 0);
    EXPECT_EQ(manager->menuMusic->mute(), stored == 0);
    // The manager has to be gone before the second round makes its own, since a second one is
    // removed while the first lives. The list is emptied because its sources went with it.
    GameObject::Destroy(manager->gameObject());
    Run(1);
    sources.clear();
  }
}
