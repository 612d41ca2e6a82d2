// GameTimer: the countdown of a level, one TimerTick a second from the
// scene's start until "StopTimer". The display, blink, 3-second video check
// and countdown sound are refreshed on every tick, paused or not, so what
// the player sees is always current; only the counting waits for play.
#include "room/GameTimer.h"

#include <string>

#include "frontend/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioSourceComponent.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "promo/AdsManager.h"
#include "room/CleaningTool.h"
#include "room/Item.h"
#include "room/RoomScene.h"
#include "room/Tutorial.h"
#include "state/ClockText.h"
#include "state/GameData.h"

namespace {

constexpr float kTickSeconds = 1.0f;
constexpr int kLastSeconds = 10;      // blink and countdown sound from here down to 1
constexpr int kVideoCheckSeconds = 3;  // the extra-time offer depends on a video being ready now

bool InLastSeconds(int seconds) { return seconds >= 1 && seconds <= kLastSeconds; }

}  // namespace

GameTimer::GameTimer() {
  OnMessage("TimerTick", &GameTimer::TimerTick);
  OnMessage("StopTimer", &GameTimer::StopTimer);
}

void GameTimer::Start() {
  InvokeRepeating("TimerTick", 0, kTickSeconds);
  if (txtTimeLeft) animTimeLeft = txtTimeLeft->gameObject()->GetComponent<engine::Animator>();
  else engine::Debug::LogError("GameTimer: no time display wired");
  if (txtTimeLeft && !animTimeLeft) engine::Debug::LogWarning("GameTimer: the time display has no animator to blink");
}

std::string GameTimer::FormatTime(int seconds) { return ClockText(seconds); }

int GameTimer::ShownSeconds() { return GameData::bRelaxed ? GameData::TimeTaken : GameData::TimeLeft; }

void GameTimer::ShowTime() {
  if (txtTimeLeft) txtTimeLeft->text = FormatTime(ShownSeconds());
}

void GameTimer::SetBlink(bool on) {
  if (animTimeLeft) animTimeLeft->SetBool("bTimerBlink", on);
}

bool GameTimer::InvokeIsQuiet(const std::string& method) const {
  if (method != "TimerTick" || !RoomScene::bPause) return false;
  if (txtTimeLeft && txtTimeLeft->text != FormatTime(ShownSeconds())) return false;
  if (GameData::bRelaxed) return true;  // nothing blinks, asks or sounds without a countdown
  const int left = GameData::TimeLeft;
  const engine::AnimatorController* blink = animTimeLeft ? animTimeLeft->controller() : nullptr;
  if (blink && blink->FindParameter("bTimerBlink") >= 0 && animTimeLeft->GetBool("bTimerBlink") != InLastSeconds(left))
    return false;
  if (!bTestWatchVideo3Sec && left <= kVideoCheckSeconds) return false;
  const SoundManager* sound = SoundManager::Instance();
  if (!sound) return true;
  // In the last seconds every tick sounds; otherwise it stops a countdown still sounding.
  return !InLastSeconds(left) && !(sound->timeCountdown && sound->timeCountdown->isPlaying());
}

void GameTimer::TimerTick() {
  if (!RoomScene::bPause && !Tutorial::bTutorial) ++GameData::TimeTaken;
  // A relaxed room only counts up: it cannot run out, so it neither warns
  // of an end nor asks for a video to put one off.
  if (GameData::bRelaxed) {
    ShowTime();
    return;
  }
  if (!RoomScene::bPause) {
    if (!Tutorial::bTutorial) --GameData::TimeLeft;
    if (GameData::TimeLeft <= 0) {
      GameData::TimeLeft = 0;
      // A wipe or an item's finishing sequence may still complete a task:
      // time-up waits for it and is checked again on the next tick.
      if (!CleaningTool::bCleaning && !Item::bCleaning) {
        gameObject()->SendMessage("OutOfTime");
        GameData::bOutOfTime = true;
      }
    }
  }

  ShowTime();
  SetBlink(InLastSeconds(GameData::TimeLeft));

  if (!bTestWatchVideo3Sec && GameData::TimeLeft <= kVideoCheckSeconds) {
    engine::Debug::Log("test10s");
    bTestWatchVideo3Sec = true;
    if (AdsManager* ads = AdsManager::Instance()) ads->IsVideoRewardAvailable();
    else engine::Debug::LogWarning("GameTimer: no ads manager; no extra-time offer this level");
  }

  SoundManager* sound = SoundManager::Instance();
  if (!sound) return;
  if (InLastSeconds(GameData::TimeLeft)) sound->Play_TimeCountdown();
  else sound->Stop_TimeCountdown();
}

void GameTimer::StopTimer() {
  CancelInvoke("TimerTick");
  ShowTime();
  SetBlink(false);
  if (SoundManager* sound = SoundManager::Instance()) sound->Stop_TimeCountdown();
}
