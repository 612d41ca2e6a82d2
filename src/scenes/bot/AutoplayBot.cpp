#include "scenes/bot/AutoplayBot.h"

#include <cstdio>

#include "frontend/MenuManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/input/Raycaster.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "room/CleaningTool.h"
#include "room/GameTimer.h"
#include "room/Item.h"
#include "room/RoomScene.h"
#include "room/Tutorial.h"
#include "scenes/bot/BotPlanner.h"
#include "platform/core/QuitRequest.h"
#include "scenes/bot/BotPointer.h"
#include "state/GameData.h"
#include "state/PlayPreferences.h"

using engine::GameObject;

namespace {

constexpr float kSettleSeconds = 0.1f;

bool Blocked() {
  GameObject* blocker = GameObject::Find("Canvas/BlockAll");
  const auto* group = blocker ? blocker->GetComponent<engine::CanvasGroup>() : nullptr;
  return group && group->blocksRaycasts;
}

// The home screen has pop-ups waiting to open by themselves, one after another.
bool PopUpsWaiting() {
  GameObject* canvas = GameObject::Find("Canvas");
  const MenuManager* menus = canvas ? canvas->GetComponent<MenuManager>() : nullptr;
  return menus && menus->OffersWaiting();
}

bool Active(const std::string& popUp) { return GameObject::Find("Canvas/PopUps/" + popUp) != nullptr; }

bool InScene(const std::string& scene) {
  return engine::SceneManager::ActiveSceneName() == scene && GameObject::Find("Canvas") != nullptr;
}

// The pop-ups the home screen may open by itself, the one drawn on top
// first, and the answer a person in a hurry gives each.
struct HomePopUp {
  const char* popUp;
  const char* button;  // under the pop-up
};
constexpr HomePopUp kHomePopUps[] = {
    {"DailyReward", "AnimationHolder/Body/btnCollect"},
    {"PopUpRate", "AnimationHolder/Body/btnNoThanks"},
};

// A full-screen advert (the local test network's page) is up.
bool AdvertUp() { return GameObject::Find("TestAdPage") != nullptr; }

// The move took: the object went on to finish (or is gone, finished).
bool Accepted(const BotAction& action) {
  GameObject* object = action.judged.get();
  if (!object) return true;
  if (const auto* item = object->GetComponent<Item>()) {
    if (item->bTaskCompleted || item->bRotated) return true;
    if (const auto* collider = object->GetComponent<engine::Collider2D>(); collider && !collider->enabled) return true;
    if (const auto* renderer = object->GetComponent<engine::SpriteRenderer>(); renderer && renderer->color.a < 1)
      return true;
    return false;
  }
  return true;  // a button: the game answers as it does
}

}  // namespace

void AutoplayBot::Awake() {
  sceneLoadedCallback_ = engine::SceneManager::AddSceneLoadedCallback([this](const std::string& scene) {
    if (scene == "Room") ++sceneLoads_;
  });
}

void AutoplayBot::Start() {
  StartCoroutine("PlayAllRooms", PlayAllRooms());
  StartCoroutine("CloseAdverts", CloseAdverts());
}

void AutoplayBot::OnDestroy() { engine::SceneManager::RemoveSceneLoadedCallback(sceneLoadedCallback_); }

std::optional<int> AutoplayBot::ExitCode() { return engine::QuitRequest::Pending(); }

void AutoplayBot::ResetExitCode() { engine::QuitRequest::Clear(); }

std::string AutoplayBot::ResultLine(int room, int completed, int total, int secondsLeft) {
  return "room " + std::to_string(room) + ": cleared " + std::to_string(completed) + "/" + std::to_string(total) +
         " tasks, " + GameTimer::FormatTime(secondsLeft) + " left";
}

bool AutoplayBot::RoomReady() {
  return engine::SceneManager::ActiveSceneName() == "Room" && !RoomScene::bPause && GameData::TotalTasks > 0;
}

bool AutoplayBot::RoomLost() {
  return GameData::bOutOfTime || Active("PopUpLevelFailed") || Active("PopUpWatchVideoForTime");
}

engine::Routine AutoplayBot::PlayAllRooms() {
  int loadsSeen = 0;
  co_await ToFirstRoom();
  for (int room = 1; room <= kRooms; ++room) {
    co_await engine::WaitUntil{[this, loadsSeen] { return sceneLoads_ > loadsSeen && RoomReady(); }};
    loadsSeen = sceneLoads_;
    roomCleared_ = false;
    co_await PlayRoom();
    std::printf("%s\n", ResultLine(GameData::CurrentLevel, GameData::CompletedTasks, GameData::TotalTasks,
                                   GameData::TimeLeft).c_str());
    std::fflush(stdout);
    if (!roomCleared_ || GameData::CurrentLevel != room) {
      engine::QuitRequest::Request(1);
      co_return;
    }
    if (room < kRooms) co_await PressWhenReady("PopUpLevelCompleted", "btnNextLevel");
    else co_await PressWhenReady("PopUpWIN", "btnHome");
  }
  co_await engine::WaitUntil{[] { return InScene("Map") && GameObject::Find("Canvas/ButtonPlayRoom8"); }};
  engine::QuitRequest::Request(0);
}

engine::Routine AutoplayBot::ToFirstRoom() {
  co_await engine::WaitUntil{[] { return InScene("Home") && GameObject::Find("Canvas/btnPlay"); }};
  co_await AnswerHomePopUps();
  if (tapsOnly) co_await SwitchTapToPlaceOn();
  co_await Press("Canvas/btnPlay");
  co_await engine::WaitUntil{[] { return InScene("Map") && GameObject::Find("Canvas/ButtonPlayRoom1"); }};
  co_await Press("Canvas/ButtonPlayRoom1");
}

// The home screen opens its own pop-ups as it starts, one after another:
// answered until none is open or waiting and the screen is free to take a
// touch.
engine::Routine AutoplayBot::AnswerHomePopUps() {
  co_await engine::WaitForSeconds{kIdleWait};
  for (;;) {
    const HomePopUp* open = nullptr;
    for (const HomePopUp& row : kHomePopUps)
      if (!open && Active(row.popUp)) open = &row;
    if (!open) {
      if (MenuManager::activeMenu.empty() && !Blocked() && !PopUpsWaiting()) co_return;
      co_await engine::NextFrame{};
      continue;
    }
    co_await Press(std::string("Canvas/PopUps/") + open->popUp + "/" + open->button);
    co_await engine::WaitUntil{[open] { return !Active(open->popUp); }};
  }
}

engine::Routine AutoplayBot::SwitchTapToPlaceOn() {
  const std::string body = "Canvas/PopUps/PopUpSettings/AnimationHolder/Body/";
  co_await Press("Canvas/btnSettings");
  co_await engine::WaitUntil{[] { return Active("PopUpSettings") && !Blocked(); }};
  if (!PlayPreferences::TapToPlace()) co_await Press(body + "btnTapToPlace");
  co_await Press(body + "btnClose");
  co_await engine::WaitUntil{[] { return !Active("PopUpSettings") && !Blocked(); }};
}

engine::Routine AutoplayBot::PlayRoom() {
  BotPlanner planner;
  for (;;) {
    if (GameData::CompletedTasks >= GameData::TotalTasks) {
      roomCleared_ = true;
      co_return;
    }
    if (RoomLost()) co_return;
    if (AdvertUp()) {  // the game is paused under it until CloseAdverts has closed it
      co_await engine::NextFrame{};
      continue;
    }
    if (RoomScene::bPause || !MenuManager::activeMenu.empty() || Blocked()) {
      co_await engine::NextFrame{};
      continue;
    }
    const bool tutorial = Tutorial::bTutorial && GameData::TutorialShown == 0;
    const BotAction action = tutorial ? planner.TutorialMove() : planner.Next();
    if (action.kind == BotAction::Kind::None) {
      co_await engine::WaitForSeconds{kIdleWait};
      continue;
    }
    co_await Perform(planner, action, tapsOnly && !tutorial);
  }
}

engine::Routine AutoplayBot::Perform(BotPlanner& planner, const BotAction& action, bool byTaps) {
  if (action.kind == BotAction::Kind::Tap) {
    co_await BotPointer::Tap(action.from);
  } else if (byTaps) {
    co_await BotPointer::Tap(action.from);  // lifts it
    co_await engine::WaitForSeconds{kBetweenTaps};
    co_await BotPointer::Tap(action.to);    // puts it down there
  } else {
    co_await BotPointer::Drag(action.from, action.to, kDragSteps, action.carried);
  }
  co_await Settle();
  if (!Accepted(action)) {
    engine::Debug::LogWarning("Autoplay: the room refused \"" + action.what + "\"");
    planner.Refused(action);
  }
}

// Until the moved thing has come to rest: tools back home, items back at their start.
engine::Routine AutoplayBot::Settle() {
  co_await engine::WaitForSeconds{kSettleSeconds};
  co_await engine::WaitUntil{[] {
    if (CleaningTool::activeToolNo != 0) return false;
    bool moving = false;
    engine::World::Current().ForEachObject([&](GameObject* o) {
      if (const auto* item = o->GetComponent<Item>(); item && item->bMovingBack) moving = true;
    }, false);
    return !moving;
  }};
}

// Adverts come up between rooms too (an interstitial after "Next"), and the
// game's clock stands still under them: whatever the bot waits for, this
// routine closes each one once its close button shows.
engine::Routine AutoplayBot::CloseAdverts() {
  for (;;) {
    co_await engine::WaitUntil{[] { return AdvertUp(); }};
    co_await engine::WaitUntil{[] { return !AdvertUp() || GameObject::Find("TestAdPage/TestAdClose"); }};
    if (GameObject* close = GameObject::Find("TestAdPage/TestAdClose")) co_await BotPointer::Tap(close->transform()->position());
    co_await engine::NextFrame{};
  }
}

engine::Routine AutoplayBot::PressWhenReady(std::string popUp, std::string button) {
  co_await Press("Canvas/PopUps/" + popUp + "/AnimationHolder/Body/" + button);
}

// Once the button is what a touch at its centre would hit.
engine::Routine AutoplayBot::Press(std::string path) {
  // A named wait: a temporary one holding a string is destroyed twice by GCC 12 across the suspension.
  const engine::WaitUntil pressable{[&path] {
    GameObject* target = GameObject::Find(path);
    if (!target || Blocked()) return false;
    const auto hits = engine::Raycaster::RaycastAll(BotPointer::ToScreen(target->transform()->position()));
    return !hits.empty() && hits.front().gameObject->transform()->IsChildOf(target->transform());
  }};
  co_await pressable;
  if (GameObject* target = GameObject::Find(path)) co_await BotPointer::Tap(target->transform()->position());
}
