// RoomScene, the level's buttons: sound, the more-options menu and its
// self-closing, more apps, home, replay and next level, plus the helpers
// every part of the controller shares (the input blocker, pop-ups, the click
// sound, the pause release). Depends on MenuManager, SoundManager,
// EscapeButtonManager, AdsManager and SceneManager.
#include <string>

#include "frontend/EscapeButtonManager.h"
#include "frontend/MenuManager.h"
#include "frontend/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "promo/AdsManager.h"
#include "room/RoomScene.h"
#include "room/Tutorial.h"
#include "state/GameData.h"

using engine::Debug;

namespace {

constexpr float kMenuStepSeconds = 0.5f;
constexpr float kMenuAutoHideSeconds = 5.0f;
constexpr float kPauseReleaseSeconds = 0.7f;
constexpr const char* kCloseMoreAppsEntry = "btnCloseMoreAppsClick";

}  // namespace

void RoomScene::PlayClick() {
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_ButtonClick();
}

void RoomScene::ClickSound() { PlayClick(); }

engine::CanvasGroup* RoomScene::Blocker() {
  if (!BlockAll) {
    if (engine::GameObject* object = engine::GameObject::Find("ForegroundBlockAll"))
      BlockAll = object->GetComponent<engine::CanvasGroup>();
    if (!BlockAll) Debug::LogError("RoomScene: no input blocker (BlockAll or \"ForegroundBlockAll\")");
  }
  return BlockAll;
}

void RoomScene::SetBlocker(bool on) {
  if (engine::CanvasGroup* blocker = Blocker()) blocker->blocksRaycasts = on;
}

void RoomScene::ShowPopUp(engine::GameObject* popUp) {
  MenuManager::ShowPopUpThrough(menuManager, popUp, "RoomScene");
  // A level's end is heard, not only seen: its fanfare comes with its pop-up.
  SoundManager* sound = SoundManager::Instance();
  if (!popUp || !sound) return;
  if (popUp == PopUpLevelCompleted || popUp == PopUpWIN) sound->Play_LevelCleared();
  else if (popUp == PopUpLevelFailed) sound->Play_LevelFailed();
}

void RoomScene::ClosePopUp(engine::GameObject* popUp) { MenuManager::ClosePopUpThrough(menuManager, popUp, "RoomScene"); }

engine::Routine RoomScene::SetBlockAll(float time, bool blockRays) {
  engine::CanvasGroup* blocker = Blocker();
  co_await engine::WaitForSeconds{time};
  if (!blocker) co_return;
  blocker->blocksRaycasts = blockRays;
  blocker->alpha = blockRays ? 1.0f : 0.0f;
}

// A pause of its own: a release still waiting from an earlier one (a pop-up
// closed twice, by its button and by the back key) would end this one too.
void RoomScene::PauseLevel() {
  bPause = true;
  StopCoroutine("DelayPause");
}

engine::Routine RoomScene::DelayPause() {
  co_await engine::WaitForSeconds{kPauseReleaseSeconds};
  bPause = false;
}

void RoomScene::btnSoundClick() {
  SoundManager* sound = SoundManager::Instance();
  const bool turnOn = SoundManager::soundOn == 0;
  if (sound) sound->SetSound(turnOn);
  else Debug::LogError("RoomScene: no sound manager to switch");
  if (BtnSoundIcon) BtnSoundIcon->sprite = turnOn ? SoundOn : SoundOff;
  PlayClick();  // heard only when sound is now on
}

void RoomScene::btnMenuClick() {
  PlayClick();
  bMoreOptionsMenu = !bMoreOptionsMenu;
  if (BtnMenuBG) {
    const float x = BtnMenuBG->transform()->localScale().x;
    BtnMenuBG->transform()->SetLocalScale({-x, 1, 1});
  }
  if (bMoreOptionsMenu) {
    if (animMoreOptionsMenu) {
      animMoreOptionsMenu->ResetTrigger("tHide");
      animMoreOptionsMenu->SetTrigger("tShow");
    }
    StopCoroutine("AutoHideMoreOptionsMenu");
    StartCoroutine("AutoHideMoreOptionsMenu");
  } else {
    if (animMoreOptionsMenu) {
      animMoreOptionsMenu->ResetTrigger("tShow");
      animMoreOptionsMenu->SetTrigger("tHide");
    }
    StopCoroutine("AutoHideMoreOptionsMenu");
  }
}

// Only unpaused play counts toward closing: a pop-up over the level stops
// the countdown, so the menu is still there when the pop-up closes.
engine::Routine RoomScene::AutoHideMoreOptionsMenu() {
  float waited = 0;
  for (;;) {
    if (!bPause) waited += kMenuStepSeconds;
    co_await engine::WaitForSeconds{kMenuStepSeconds};
    if (waited >= kMenuAutoHideSeconds) break;
  }
  Debug::Log("HIDE MORE OPTIONS");
  if (animMoreOptionsMenu) {
    animMoreOptionsMenu->ResetTrigger("tShow");
    animMoreOptionsMenu->SetTrigger("tHide");
  }
  bMoreOptionsMenu = false;
  if (BtnMenuBG) BtnMenuBG->transform()->SetLocalScale(engine::Vector3::One());
}

void RoomScene::btnMoreAppsClick() {
  if (Tutorial::bTutorial || bTaskAnim || GameData::CompletedTasks == GameData::TotalTasks) return;
  PauseLevel();
  PlayClick();
  ShowPopUp(PopUpCrossPromotion);
  EscapeButtonManager::AddEscapeButonFunction(kCloseMoreAppsEntry, "");
}

// The back key's entry for the pop-up goes when its button closes it; one
// left behind would arrive with the pop-up shut and release a later pause.
void RoomScene::btnCloseMoreAppsClick() {
  if (!PopUpCrossPromotion || !PopUpCrossPromotion->activeSelf()) return;
  auto& backKey = EscapeButtonManager::EscapeButonFunctionStack;
  if (!backKey.empty() && backKey.top() == kCloseMoreAppsEntry) backKey.pop();
  StartCoroutine("DelayPause", DelayPause());
  PlayClick();
  ClosePopUp(PopUpCrossPromotion);
}

void RoomScene::LoadSceneAfterAd(const std::string& scene, bool stopTimer) {
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitial();
  if (stopTimer) gameObject()->SendMessage("StopTimer");
  PlayClick();
  SetBlocker(true);
  engine::SceneManager::LoadScene(scene);
}

void RoomScene::btnHomeClick() { LoadSceneAfterAd("Map", true); }

void RoomScene::btnReplayClick() { LoadSceneAfterAd("Room", true); }

void RoomScene::btnNextLevelClick() {
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitial();
  PlayClick();
  ++GameData::CurrentLevel;
  selectedRoom = GameData::CurrentLevel;
  SetBlocker(true);
  // The level's end has stopped the timer already.
  engine::SceneManager::LoadScene("Room");
}
