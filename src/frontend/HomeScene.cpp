/*
 * Runs the home screen by answering named messages from its buttons and the back key, most of them
 * with a click sound followed by one action. Pop-ups go through the MenuManager, which also keeps
 * the back-key stack. Start prepares the static level and tutorial flags that outlive the scene.
 * The sound picture is compared with the static switch SoundManager::soundOn, so a change made by
 * other code is picked up in LateUpdate.
 */
#include "frontend/HomeScene.h"

#include "frontend/MenuManager.h"
#include "frontend/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/storage/Settings.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "promo/AdsManager.h"
#include "state/GameData.h"
#include "state/TutorialState.h"

namespace {

void PlayClick() {
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_ButtonClick();
}

}  // namespace

// The strings are what senders use: "ExitGame", for one, is the base entry EscapeButtonManager
// sends for this scene. Renaming one here without its sender breaks the link.
HomeScene::HomeScene() {
  OnMessage("btnPlayClick", &HomeScene::btnPlayClick);
  OnMessage("btnSoundClick", &HomeScene::btnSoundClick);
  OnMessage("btnMoreGamesClick", &HomeScene::btnMoreGamesClick);
  OnMessage("btnCloseMoreGamesClick", &HomeScene::btnCloseMoreGamesClick);
  OnMessage("btnHelpClick", &HomeScene::btnHelpClick);
  OnMessage("btnCloseHelpClick", &HomeScene::btnCloseHelpClick);
  OnMessage("btnSettingsClick", &HomeScene::btnSettingsClick);
  OnMessage("btnCloseSettingsClick", &HomeScene::btnCloseSettingsClick);
  OnMessage("ClickSound", &HomeScene::ClickSound);
  OnMessage("ExitGame", &HomeScene::ExitGame);
}

void HomeScene::Start() {
  engine::Input::multiTouchEnabled = false;
  engine::GameObject* blocker = engine::GameObject::Find("Canvas/BlockAll");
  BlockAll = blocker ? blocker->GetComponent<engine::CanvasGroup>() : nullptr;
  // Input may still be blocked from the scene's set-up, so it is let through here; without a
  // blocker the scene runs on with a warning.
  if (BlockAll) BlockAll->blocksRaycasts = false;
  else engine::Debug::LogWarning("HomeScene: no input blocker \"Canvas/BlockAll\"");
  ShowSoundState();
  GameData::bOutOfTime = false;
  // A missing setting counts as 0. With 0 stored, 0 < 1 turns the tutorial on; with 1 or more it
  // stays off.
  GameData::TutorialShown = engine::Settings::GetInt("TUTORIAL", 0);
  TutorialState::bTutorial = GameData::TutorialShown < 1;
  TutorialState::TutorialPhase = LessonPhase::none;
}

void HomeScene::LateUpdate() {
  if (shownSoundOn_ != SoundManager::soundOn) ShowSoundState();
}

engine::NextStep HomeScene::NextUpdateDue() const {
  // This has to test the same condition as LateUpdate: if it answered UntilEvent while the two
  // values differ, the old picture could stay until some other event brought a frame.
  return shownSoundOn_ != SoundManager::soundOn ? engine::NextStep::Now() : engine::NextStep::UntilEvent();
}

void HomeScene::ShowSoundState() {
  // Recorded even when there is no icon. Otherwise the values would keep differing and
  // NextUpdateDue would ask for a frame every time.
  shownSoundOn_ = SoundManager::soundOn;
  if (BtnSoundIcon) BtnSoundIcon->sprite = SoundManager::soundOn == 0 ? SoundOff : SoundOn;
}

void HomeScene::btnPlayClick() {
  PlayClick();
  StartCoroutine("LoadMap", LoadMap());
}

engine::Routine HomeScene::LoadMap() {
  co_await engine::WaitForSeconds{kLoadDelay};
  engine::SceneManager::LoadScene("Map");
}

void HomeScene::btnSoundClick() {
  const bool turnOn = SoundManager::soundOn == 0;
  if (SoundManager* sound = SoundManager::Instance()) sound->SetSound(turnOn);
  else engine::Debug::LogError("HomeScene: no sound manager to switch");
  // Reads the switch again instead of using turnOn, so without a sound manager the picture still
  // shows the real, unchanged state.
  ShowSoundState();
  PlayClick();  // heard only when sound is now on
}

void HomeScene::btnMoreGamesClick() {
  PlayClick();
  Show(PopUpCrossPromotion);
}

void HomeScene::btnCloseMoreGamesClick() {
  PlayClick();
  Close(PopUpCrossPromotion);
}

void HomeScene::btnHelpClick() {
  PlayClick();
  Show(PopUpHelp);
}

void HomeScene::btnCloseHelpClick() {
  PlayClick();
  Close(PopUpHelp);
}

void HomeScene::btnSettingsClick() {
  PlayClick();
  Show(PopUpSettings);
}

void HomeScene::btnCloseSettingsClick() {
  PlayClick();
  Close(PopUpSettings);
}

void HomeScene::ClickSound() { PlayClick(); }

void HomeScene::ExitGame() {
  // ShowAdMob is the whole action; no pop-up is opened and no scene is loaded here.
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowAdMob();
  else engine::Debug::LogWarning("HomeScene: no ads manager for the interstitial");
}

// A null popUp is allowed: ShowPopUpMenu logs a warning and returns before it changes activeMenu
// or the back-key stack.
void HomeScene::Show(engine::GameObject* popUp) { MenuManager::ShowPopUpThrough(menuManager, popUp, "HomeScene"); }

void HomeScene::Close(engine::GameObject* popUp) { MenuManager::ClosePopUpThrough(menuManager, popUp, "HomeScene"); }
