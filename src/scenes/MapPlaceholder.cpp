/*
 * Opens the reached rooms at the start, then turns one press into a stored room number and a
 * delayed scene load.
 */
#include "scenes/MapPlaceholder.h"

#include <string>

#include "frontend/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "room/RoomScene.h"
#include "state/GameData.h"

void MapPlaceholder::Start() {
  if (BlockAll) BlockAll->blocksRaycasts = false;
  // Index 0 is room 1: with LastLevel 3, indexes 0 to 2 become pressable.
  for (size_t i = 0; i < roomButtons.size(); ++i)
    if (roomButtons[i]) roomButtons[i]->interactable = static_cast<int>(i) + 1 <= GameData::LastLevel;
}

void MapPlaceholder::btnPlayClick(int roomNo) {
  if (roomNo < 1 || roomNo > static_cast<int>(roomButtons.size())) {
    engine::Debug::LogWarning("MapPlaceholder: there is no room " + std::to_string(roomNo));
    return;
  }
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_ButtonClick();
  GameData::CurrentLevel = roomNo;
  RoomScene::selectedRoom = roomNo;
  // Raised before the coroutine starts, so no second press can change the room during the delay.
  if (BlockAll) BlockAll->blocksRaycasts = true;
  StartCoroutine("PlayRoom", PlayRoom());
}

engine::Routine MapPlaceholder::PlayRoom() {
  co_await engine::WaitForSeconds{kLoadDelay};
  engine::SceneManager::LoadScene("Room");
}
