// RoomScene, pause and the rewarded videos: the pause pop-up, what happens
// when time is up (one extra-time offer per level, if a video was ready at
// the last check), and the ads manager's answers to a hint or time request.
// Depends on MenuManager, SoundManager and AdsManager; the answers arrive as
// the messages "FinishWatchingVideo" and "FinishWatchingVideoError".
#include <string>

#include "frontend/MenuManager.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "promo/AdsManager.h"
#include "room/GameTimer.h"
#include "room/RoomScene.h"
#include "room/TapPlacement.h"
#include "room/Tutorial.h"
#include "state/GameData.h"

using engine::Debug;

namespace {

constexpr const char* kVideoNotAvailable = "Video not available at the moment";
constexpr float kUnblockAfterRequestSeconds = 1.0f;
constexpr float kLevelFailedDelaySeconds = 0.5f;
constexpr float kHintErrorSeconds = 2.5f;
constexpr float kTimeErrorDelaySeconds = 0.5f;

}  // namespace

void RoomScene::RequestVideo() {
  if (AdsManager* ads = AdsManager::Instance()) {
    ads->IsVideoRewardAvailable();
    return;
  }
  // Without an ads manager nobody would ever answer: treat it as no video.
  Debug::LogError("RoomScene: no ads manager; the video request fails");
  gameObject()->SendMessage("FinishWatchingVideoError", true);
}

void RoomScene::btnPauseClick() {
  // With a thing lifted by a tap, the back key (and pause) first puts it back.
  if (TapPlacement::PutBack()) return;
  if (bPause || Tutorial::bTutorial || bTaskAnim || GameData::CompletedTasks == GameData::TotalTasks) return;
  PauseLevel();
  if (bMoreOptionsMenu) btnMenuClick();
  SetBlocker(true);
  StartCoroutine(SetBlockAll(GameData::AnimationInactiveTime, false));
  ShowPopUp(PopUpPause);
}

void RoomScene::btnResumeGameClick() {
  PlayClick();
  StartCoroutine("DelayPause", DelayPause());
  ClosePopUp(PopUpPause);
  SetBlocker(true);
  StartCoroutine(SetBlockAll(GameData::AnimationInactiveTime, false));
}

void RoomScene::OutOfTime() {
  PauseLevel();
  if (GameData::bWatchVideoReady && videoBonusTime == 0) {
    ShowCoinOffers();
    ShowPopUp(PopUpWatchVideoForTime);
    ++videoBonusTime;
  } else {
    ShowPopUp(PopUpLevelFailed);
  }
}

void RoomScene::btnWatchVideoTime() {
  PlayClick();
  SetBlocker(true);
  menuWatchVideoName = "Time";
  GameData::bWatchVideoStart = true;
  RequestVideo();
  StartCoroutine("ErrorWatchVideoUnblock");
}

engine::Routine RoomScene::ErrorWatchVideoUnblock() {
  co_await engine::WaitForSeconds{kUnblockAfterRequestSeconds};
  SetBlocker(false);
}

void RoomScene::btnTimeNoThanksClick() {
  PlayClick();
  SetBlocker(true);
  ClosePopUp(PopUpWatchVideoForTime);
  StartCoroutine("TimeNoThanks");
}

// The blocker stays on: the level-failed pop-up lies above it.
engine::Routine RoomScene::TimeNoThanks() {
  ClosePopUp(PopUpWatchVideoForTime);
  gameObject()->SendMessage("StopTimer");
  co_await engine::WaitForSeconds{kLevelFailedDelaySeconds};
  ShowPopUp(PopUpLevelFailed);
}

// The request's flag is cleared once its answer is here. Left set, the
// timer's availability check at 3 s left would count as a new request: it
// would play a video nobody asked for, or bring an error answer that pauses
// the level with nothing left to resume it.
//
// A reward lets go only of the pause its own request stands on. Bought time
// ends the out-of-time pause it was offered in. A hint is asked for while
// the level runs, so a pause there when its reward comes is someone else's
// (time ran out, the pause pop-up, the level's end) and stays.
void RoomScene::FinishWatchingVideo(bool /*ignored*/) {
  Debug::Log("GOTOV VIDEO");
  GameData::bWatchVideoStart = false;
  if (menuWatchVideoName == "HintsButton") {
    ++videoBonusHints;
    if (videoBonusHints >= GameData::VideoHints && btnHintsLeft) btnHintsLeft->interactable = false;
    ShowHintButton();
    Debug::Log("VIDEO");
    StopCoroutine("FadeInHint");
    StopCoroutine("FadeOutHint");
    bHintActivated = true;
    bVideoBonusHintActivated = true;
    StartCoroutine("FadeInHint");
  } else if (menuWatchVideoName == "Time") {
    StartCoroutine("DelayPause", DelayPause());
    GameData::TimeLeft = GameData::VideoBonusTime;  // the countdown restarts from the bonus, not added to it
    GameData::bOutOfTime = false;
    // The room shows again as the video closes: with the bought minute, not
    // with the 0:00 the next tick would only replace.
    if (auto* timer = gameObject()->GetComponent<GameTimer>()) timer->ShowTime();
    ClosePopUp(PopUpWatchVideoForTime);
  }
  menuWatchVideoName = "";
}

void RoomScene::FinishWatchingVideoError(bool /*ignored*/) {
  GameData::bWatchVideoStart = false;  // see FinishWatchingVideo
  // With no request waiting, pausing would leave the level stuck for good.
  if (menuWatchVideoName.empty()) {
    Debug::LogWarning("RoomScene: a video error arrived with no request waiting; ignored");
    return;
  }
  PauseLevel();
  Debug::Log("ERROR " + menuWatchVideoName);
  if (menuWatchVideoName == "HintsButton") {
    ShowVideoMessage();
    menuWatchVideoName = "";
    StartCoroutine("CloseHintError");
  }
  if (menuWatchVideoName == "Time") {
    ClosePopUp(PopUpWatchVideoForTime);
    StartCoroutine("DelayErrorMessage");  // the name stays "Time" until the message is closed
  }
}

void RoomScene::ShowVideoMessage() {
  if (menuManager) menuManager->ShowPopUpMessage("", kVideoNotAvailable);
  else Debug::LogError("RoomScene: no menu manager to show a message");
}

engine::Routine RoomScene::CloseHintError() {
  co_await engine::WaitForSeconds{kHintErrorSeconds};
  StartCoroutine("DelayPause", DelayPause());
  ClosePopUp(PopUpVideoNotAvailable);
}

engine::Routine RoomScene::DelayErrorMessage() {
  co_await engine::WaitForSeconds{kTimeErrorDelaySeconds};
  ShowVideoMessage();
}

void RoomScene::btnClosePopUpVideoNotAvailable() {
  StopCoroutine("CloseHintError");
  PlayClick();
  StartCoroutine("DelayPause", DelayPause());
  ClosePopUp(PopUpVideoNotAvailable);
  if (menuWatchVideoName == "Time") {
    StartCoroutine("TimeNoThanks");
    menuWatchVideoName = "";
  }
}
