/*
 * Writes starting values into the static fields of the game state, the tutorial, the room, its
 * tools and the menus, so that a new run inherits nothing from the last. The lines don't build on
 * one another, so their order is free. A field whose declared value changes has to change here
 * too.
 */
#include "room/RunState.h"

#include "frontend/DailyRewards.h"
#include "frontend/EscapeButtonManager.h"
#include "frontend/MenuManager.h"
#include "frontend/Rate.h"
#include "frontend/SoundManager.h"
#include "room/CleaningTool.h"
#include "room/Item.h"
#include "room/RoomScene.h"
#include "room/TapPlacement.h"
#include "state/GameData.h"
#include "state/GlobalVariables.h"
#include "state/TutorialState.h"

// Each value is the one its field is declared with.
void RunState::Reset() {
  GameData::CurrentLevel = 1;
  GameData::LastLevel = 1;
  GameData::TimeLeft = 285;
  GameData::bOutOfTime = false;
  GameData::VideoBonusTime = 60;
  GameData::CompletedTasks = 0;
  GameData::TotalTasks = 24;
  GameData::HintsLeft = 3;
  GameData::VideoHints = 2;
  GameData::bWatchVideoReady = false;
  GameData::bWatchVideoStart = false;
  GameData::AnimationInactiveTime = 3.0f;
  GameData::TestTutorial = false;
  GameData::TutorialShown = 0;
  GameData::bRelaxed = false;
  GameData::TimeTaken = 0;
  GlobalVariables::firstTimeMainScene = true;
  // Tutorial's bTutorial and TutorialPhase are references to these two fields, so they go back
  // with them.
  TutorialState::bTutorial = false;
  TutorialState::TutorialPhase = {};
  RoomScene::selectedRoom = 1;
  RoomScene::bPause = true;
  RoomScene::bMoreOptionsMenu = false;
  RoomScene::bTaskAnim = false;
  RoomScene::ToolActionsLeft = {};
  Item::bCleaning = false;
  Item::TopBorder = 0;
  Item::LeftBorder = 0;
  Item::BorderMarker = {};
  CleaningTool::activeToolNo = 0;
  CleaningTool::bCleaning = false;
  // Forget only drops the reference; PutBack would also call LeaveLift on the lifted thing.
  TapPlacement::Forget();
  MenuManager::activeMenu.clear();
  MenuManager::bStartInterstitalShown = false;
  DailyRewards::LevelReward = 0;
  Rate::appStartedNumber = 0;
  Rate::alreadyRated = 0;
  SoundManager::soundOn = 1;
  SoundManager::musicOn = 1;
  EscapeButtonManager::EscapeButonFunctionStack = {};
}
