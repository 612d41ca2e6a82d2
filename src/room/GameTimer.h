// GameTimer: the level's clock. Once a second while the level runs it adds
// to GameData::TimeTaken. In a relaxed room (GameData::bRelaxed) that is
// all it does, and it shows the time taken. Otherwise it is the countdown:
// it lowers GameData::TimeLeft while the level runs, shows the time as m:ss, blinks
// the display and plays the countdown sound over the last ten seconds, asks
// the ads manager once, at 3 s left, whether a rewarded video is ready, and
// sends "OutOfTime" to its own object (the room controller) when time is up.
// It sits on the main camera object next to RoomScene and Tutorial.
//
// Depends on GameData, RoomScene::bPause, Tutorial::bTutorial,
// Item::bCleaning, CleaningTool::bCleaning, SoundManager and AdsManager.
// Main thread only; TimerTick runs as a repeating call between frames.
#pragma once
#include <string>

#include "platform/core/Behaviour.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

class GameTimer : public engine::Behaviour {
 public:
  engine::Text* txtTimeLeft = nullptr;      // wired by the scene
  engine::Animator* animTimeLeft = nullptr;  // taken from txtTimeLeft's object at start; "bTimerBlink"
  bool bTestWatchVideo3Sec = false;          // the 3-second video check has been made this level

  GameTimer();
  void Start() override;  // TimerTick now and every second after

  void TimerTick();  // one second of the countdown
  // A tick while the level is paused that would show, blink, ask and sound
  // just what is already so changes nothing: an idle paused room sleeps.
  [[nodiscard]] bool InvokeIsQuiet(const std::string& method) const override;
  void StopTimer();  // message "StopTimer"
  void ShowTime();   // the display shows the time now, not at the next tick

  // Seconds as the display shows them: minutes without a leading zero, a
  // colon, two-digit seconds ("4:45", "0:09"). Negative input shows as 0:00.
  [[nodiscard]] static std::string FormatTime(int seconds);

 private:
  [[nodiscard]] static int ShownSeconds();  // time taken in a relaxed room, else time left
  void SetBlink(bool on);
};
