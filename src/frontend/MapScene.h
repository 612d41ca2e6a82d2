// MapScene: the "Map" scene's controller, on its main camera object. Rooms
// 1 to GameData::LastLevel can be played; the buttons of the others
// ("ButtonPlayRoom<N>") do not react and show their padlock ("Locked"
// child). A room button stores the room and loads "Room" 0.3 s later with
// all input blocked; the back button (and the back key) asks whether to
// leave for the home screen (PopUpAreYouSure). After Yes, input stays
// blocked until "Home" loads, also once the question's close animation has
// let it through again. With "Keep unlocked rooms" on, every room up to the
// stored highest one is open and Yes locks none again. A cleared room's card
// shows its best stars and time (the card's "Record" row).
// Depends on MenuManager, SoundManager, GameData, PlayPreferences, RoomRecords, RoomChoice and
// the engine core and UI. Main thread only.
#pragma once
#include "platform/core/Behaviour.h"
#include "platform/render/Sprite.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Transform;
}  // namespace engine
class MenuManager;
struct RoomRecord;

class MapScene : public engine::Behaviour {
 public:
  static constexpr int kRooms = 8;
  static constexpr float kPlayDelay = 0.3f;
  static constexpr float kBackDelay = 0.8f;

  engine::Sprite SoundOn, SoundOff;
  engine::Image* BtnSoundIcon = nullptr;
  engine::GameObject* PopUpCrossPromotion = nullptr;
  engine::GameObject* PopUpAreYouSure = nullptr;
  MenuManager* menuManager = nullptr;
  engine::CanvasGroup* BlockAll = nullptr;  // "Canvas/BlockAll", looked up when the scene starts

  MapScene();
  void Start() override;
  void LateUpdate() override;  // keeps input blocked while leaving for home
  [[nodiscard]] engine::NextStep NextUpdateDue() const override;  // while leaving

  void btnPlayClick(int roomNo);
  void btnSoundClick();
  void btnMoreGamesClick();
  void btnCloseMoreGamesClick();
  void btnBackClick();  // also the back key's action here
  void btnBackNo();
  void btnBackYes();
  void ClickSound();

 private:
  engine::Routine PlayRoom();
  engine::Routine Back();
  static void ShowRecord(engine::Transform& card, const RoomRecord& record);
  void SetBlocking(bool block);
  void Show(engine::GameObject* popUp);
  void Close(engine::GameObject* popUp);

  bool leaving_ = false;  // Yes was pressed: "Home" is on its way
};
