// HomeScene: the "Home" scene's controller, on its main camera object. It
// resets the level flags for the coming play, keeps the sound button's
// picture in step with the sound switch and answers the buttons Play,
// Sound, More games, Help and Settings, and the back key ("ExitGame",
// which offers the interstitial advert; it never quits the program).
// The scene's MenuManager opens and closes the pop-ups.
// Depends on MenuManager, SoundManager, AdsManager, GameData, TutorialState and
// the engine core, input and UI. Main thread only.
#pragma once
#include "platform/core/Behaviour.h"
#include "platform/render/Sprite.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
}  // namespace engine
class MenuManager;

class HomeScene : public engine::Behaviour {
 public:
  static constexpr float kLoadDelay = 0.3f;

  engine::Sprite SoundOn, SoundOff;           // the sound button's two pictures
  engine::Image* BtnSoundIcon = nullptr;      // the sound button's image
  engine::GameObject* PopUpCrossPromotion = nullptr;  // the more games panel
  engine::GameObject* PopUpHelp = nullptr;
  engine::GameObject* PopUpSettings = nullptr;
  MenuManager* menuManager = nullptr;
  engine::CanvasGroup* BlockAll = nullptr;    // "Canvas/BlockAll", looked up when the scene starts

  HomeScene();
  void Start() override;
  void LateUpdate() override;  // the sound picture follows a switch made elsewhere (settings)
  [[nodiscard]] engine::NextStep NextUpdateDue() const override;  // until it does

  void btnPlayClick();
  void btnSoundClick();
  void btnMoreGamesClick();
  void btnCloseMoreGamesClick();
  void btnHelpClick();
  void btnCloseHelpClick();
  void btnSettingsClick();
  void btnCloseSettingsClick();
  void ClickSound();
  void ExitGame();  // the back key's action here

 private:
  engine::Routine LoadMap();
  void ShowSoundState();
  void Show(engine::GameObject* popUp);
  void Close(engine::GameObject* popUp);

  int shownSoundOn_ = -1;  // the switch the picture shows
};
