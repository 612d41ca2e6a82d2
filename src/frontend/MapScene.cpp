/*
 * Sets up the room cards as the scene starts, then works only from button messages. A room press
 * stores the choice and a coroutine loads the room scene after a short delay, with the input
 * blocker on meanwhile. Pop-ups go through MenuManager, and their panels switch that same blocker
 * on and off. Leaving for home therefore raises leaving_, and LateUpdate puts the blocker back on
 * in each frame until the scene changes.
 */
#include "frontend/MapScene.h"

#include <algorithm>
#include <string>

#include "frontend/MenuManager.h"
#include "frontend/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/ClockText.h"
#include "state/GameData.h"
#include "state/PlayPreferences.h"
#include "state/RoomRecords.h"
#include "state/RoomChoice.h"

namespace {

constexpr engine::Color kStarOn = engine::Color::White();  // the star art as drawn
constexpr engine::Color kStarOff{0.25f, 0.2f, 0.3f, 0.6f};  // a dark outline of the one still to earn

void PlayClick() {
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_ButtonClick();
}

}  // namespace

MapScene::MapScene() {
  OnMessage("btnPlayClick", &MapScene::btnPlayClick);
  OnMessage("btnSoundClick", &MapScene::btnSoundClick);
  OnMessage("btnMoreGamesClick", &MapScene::btnMoreGamesClick);
  OnMessage("btnCloseMoreGamesClick", &MapScene::btnCloseMoreGamesClick);
  OnMessage("btnBackClick", &MapScene::btnBackClick);
  OnMessage("btnBackNo", &MapScene::btnBackNo);
  OnMessage("btnBackYes", &MapScene::btnBackYes);
  OnMessage("ClickSound", &MapScene::ClickSound);
}

void MapScene::Start() {
  engine::GameObject* blocker = engine::GameObject::Find("Canvas/BlockAll");
  BlockAll = blocker ? blocker->GetComponent<engine::CanvasGroup>() : nullptr;
  if (!BlockAll) engine::Debug::LogWarning("MapScene: no input blocker \"Canvas/BlockAll\"");
  SetBlocking(false);
  if (BtnSoundIcon) BtnSoundIcon->sprite = SoundManager::soundOn == 0 ? SoundOff : SoundOn;
  // Must run before the loop, which opens cards by LastLevel. The maximum can only raise it: 3
  // with a stored 5 becomes 5, while 3 with a stored 2 stays 3.
  if (PlayPreferences::KeepUnlockedRooms()) GameData::LastLevel = std::max(GameData::LastLevel, GameData::StoredLastLevel());
  for (int room = 1; room <= kRooms; ++room) {
    engine::GameObject* object = engine::GameObject::Find("ButtonPlayRoom" + std::to_string(room));
    auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
    if (!button) {
      engine::Debug::LogWarning("MapScene: no button \"ButtonPlayRoom" + std::to_string(room) + "\"");
      continue;
    }
    // With LastLevel at 3, rooms 1 to 3 open and rooms 4 to 8 stay locked.
    const bool open = room <= GameData::LastLevel;
    // LockedRoomCard reads this same flag to decide whether a tap gets the refusal.
    button->interactable = open;
    if (engine::Transform* lock = object->transform()->Find("Locked")) lock->gameObject()->SetActive(!open);
    ShowRecord(*object->transform(), RoomRecords::Read(room));
  }
}

// A cleared room shows its best stars and best time; one never cleared shows neither.
void MapScene::ShowRecord(engine::Transform& card, const RoomRecord& record) {
  engine::Transform* row = card.Find("Record");
  if (!row) return;
  // Zero stars stands for a room never cleared. The stars and time below are filled in even then,
  // but stay hidden with the row.
  row->gameObject()->SetActive(record.stars > 0);
  // With 2 stars, Star1 and Star2 get kStarOn and any later one kStarOff. A star missing from the
  // row is skipped.
  for (int star = 1; star <= RoomRecords::kMaxStars; ++star)
    if (engine::Transform* t = row->Find("Star" + std::to_string(star)))
      if (auto* image = t->gameObject()->GetComponent<engine::Image>()) image->color = star <= record.stars ? kStarOn : kStarOff;
  if (engine::Transform* t = row->Find("Time"))
    if (auto* text = t->gameObject()->GetComponent<engine::Text>()) text->text = ClockText(record.bestSeconds);
}

void MapScene::LateUpdate() {
  // Menu::MenuClosed lets input through when the question's panel has closed, so setting the
  // blocker once in btnBackYes would not last.
  if (leaving_) SetBlocking(true);
}

engine::NextStep MapScene::NextUpdateDue() const {
  // Asking for the next frame at once keeps LateUpdate running while leaving; otherwise the map
  // rests until something happens.
  return leaving_ ? engine::NextStep::Now() : engine::NextStep::UntilEvent();
}

void MapScene::btnPlayClick(int roomNo) {
  // Numbers such as 0 or 9 stop here, before anything is stored.
  if (roomNo < 1 || roomNo > kRooms) {
    engine::Debug::LogWarning("MapScene: there is no room " + std::to_string(roomNo));
    return;
  }
  PlayClick();
  // The same scene name is loaded for every room, so the number has to be stored before the load.
  GameData::CurrentLevel = roomNo;
  RoomChoice::Choose(roomNo);
  StartCoroutine("PlayRoom", PlayRoom());
  SetBlocking(true);
}

engine::Routine MapScene::PlayRoom() {
  co_await engine::WaitForSeconds{kPlayDelay};
  engine::SceneManager::LoadScene("Room");
}

void MapScene::btnSoundClick() {
  // Taken before SetSound, so that the switch and the icon both follow the same decision.
  const bool turnOn = SoundManager::soundOn == 0;
  if (SoundManager* sound = SoundManager::Instance()) sound->SetSound(turnOn);
  else engine::Debug::LogError("MapScene: no sound manager to switch");
  if (BtnSoundIcon) BtnSoundIcon->sprite = turnOn ? SoundOn : SoundOff;
  PlayClick();  // heard only when sound is now on
}

void MapScene::btnMoreGamesClick() {
  PlayClick();
  Show(PopUpCrossPromotion);
}

void MapScene::btnCloseMoreGamesClick() {
  PlayClick();
  Close(PopUpCrossPromotion);
}

void MapScene::btnBackClick() {
  PlayClick();
  Show(PopUpAreYouSure);
}

void MapScene::btnBackNo() {
  PlayClick();
  Close(PopUpAreYouSure);
}

void MapScene::btnBackYes() {
  PlayClick();
  // Back to 1, so that a map started with this value opens Room 1 alone.
  if (!PlayPreferences::KeepUnlockedRooms()) GameData::LastLevel = 1;
  // Raised before Close: a panel without an animator closes inside that call and lets input
  // through at once, and LateUpdate then blocks it again.
  leaving_ = true;
  SetBlocking(true);
  Close(PopUpAreYouSure);
  StartCoroutine("Back", Back());
}

engine::Routine MapScene::Back() {
  // At 0.8 s this outlasts the 0.25 s close animation of PopUpAnimation.
  co_await engine::WaitForSeconds{kBackDelay};
  engine::SceneManager::LoadScene("Home");
}

void MapScene::ClickSound() { PlayClick(); }

void MapScene::SetBlocking(bool block) {
  if (BlockAll) BlockAll->blocksRaycasts = block;
}

void MapScene::Show(engine::GameObject* popUp) { MenuManager::ShowPopUpThrough(menuManager, popUp, "MapScene"); }

void MapScene::Close(engine::GameObject* popUp) { MenuManager::ClosePopUpThrough(menuManager, popUp, "MapScene"); }
