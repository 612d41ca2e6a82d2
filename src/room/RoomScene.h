// RoomScene: the controller of the "Room" scene, the cleaning level. It sits
// on the main camera object next to GameTimer and Tutorial, so a message
// sent there ("TaskCompleted", "OutOfTime", "FinishWatchingVideo",
// "btnPauseClick") reaches all three.
//
// The class is one behaviour split over four sources by job:
//   RoomScene.cpp         screen fit, the room set-up (picture, tools, items,
//                         hint images), task counting and the level's end
//   RoomSceneButtons.cpp  sound, more-options menu, more apps, home, replay,
//                         next level, the input blocker and pause release
//   RoomSceneHints.cpp    the hint layer and the hint supply
//   RoomSceneVideo.cpp    pause, out of time and the rewarded-video bonuses
//   RoomSceneCoins.cpp    a hint and the extra minute bought with coins, beside the videos
//
// Depends on the engine core, UI, render, anim and physics, on GameData and
// ItemsData, on Item / CleaningTool / Tutorial / ParticlesController of the
// room, on MenuManager / SoundManager / EscapeButtonManager and AdsManager.
// Limits: content missing from the scene (an item template, an anchor, a
// tool holder) is logged as an error and that piece is skipped; the level
// still starts with the rest. Main thread only.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "state/RoomChoice.h"
#include "state/ToolType.h"

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class SpriteRenderer;
class Text;
}  // namespace engine
class ClearResultView;
class Item;
class MenuManager;
class ParticlesController;
struct ItemData;

class RoomScene : public engine::Behaviour {
 public:
  // Class-wide state; keeps its values across scene loads.
  static inline int& selectedRoom = RoomChoice::selectedRoom;  // the room to build, 1 to 8
  static inline bool bPause = true;             // the level is not running
  static inline bool bMoreOptionsMenu = false;  // the more-options menu is open
  static inline bool bTaskAnim = false;         // a task-completion animation is running
  static inline std::array<int, 3> ToolActionsLeft{};  // clean tasks left per tool slot (index slot - 1)
  static constexpr int kLeastTimeForHint = 3;  // seconds left below which no hint is shown

  // Wired by the scene.
  engine::GameObject* PopUpCrossPromotion = nullptr;     // more apps
  engine::GameObject* PopUpPause = nullptr;
  engine::GameObject* PopUpLevelCompleted = nullptr;     // rooms 1 to 7 cleared
  engine::GameObject* PopUpLevelFailed = nullptr;
  engine::GameObject* PopUpWatchVideoForTime = nullptr;  // the extra-time offer
  engine::GameObject* PopUpVideoNotAvailable = nullptr;  // the message pop-up
  engine::GameObject* PopUpWIN = nullptr;                // room 8 cleared
  MenuManager* menuManager = nullptr;
  engine::Sprite SoundOn;                                // faces of the sound button
  engine::Sprite SoundOff;
  engine::Image* BtnSoundIcon = nullptr;
  engine::Image* BtnMenuBG = nullptr;                    // mirrored while the menu is open
  engine::Animator* animMoreOptionsMenu = nullptr;       // triggers "tShow" / "tHide"
  engine::CanvasGroup* BlockAll = nullptr;               // the input blocker; else "ForegroundBlockAll"
  engine::CanvasGroup* HintBg = nullptr;                 // the hint layer
  engine::Image* LevelBg = nullptr;                      // the room picture
  engine::Animator* animTasks = nullptr;                 // triggers "tTaskCompleted" / "tAllTasksCompleted"
  engine::Text* txtAllTasks = nullptr;
  engine::Text* txtCompletedTasks = nullptr;
  engine::Text* txtHintsLeft = nullptr;
  engine::Image* imgHintsLeft = nullptr;                 // badge of the hints left
  engine::Sprite imgHintsLeftOff;                        // the hint button's face, the bulb
  std::vector<engine::Sprite> hintsLeft;                 // badge faces by hints left, 0 to 3
  engine::Sprite hintVideoBadge;                         // badge while a video buys the next hint
  engine::Button* btnHintsLeft = nullptr;
  ParticlesController* psController = nullptr;
  // The bin when it stands on the room picture, and its place on the
  // picture (canvas units from the middle, before the picture's fit).
  engine::RectTransform* binOnPicture = nullptr;
  engine::Vector2 binPicturePoint{};
  ClearResultView* levelCompletedResult = nullptr;      // stars, time and best on PopUpLevelCompleted
  ClearResultView* winResult = nullptr;                  // the same on PopUpWIN
  engine::Button* btnBuyHint = nullptr;                  // a hint for coins, shown once the free ones are gone
  engine::Button* btnBuyTime = nullptr;                  // the extra minute for coins, on the extra-time offer

  // Level state of this scene load.
  int videoBonusHints = 0;                      // hint videos watched
  int videoBonusTime = 0;                       // extra-time offers made, at most 1
  std::vector<engine::SpriteRenderer*> HintSprites;  // every hint image, in creation order
  std::array<ToolType, 3> tools{ToolType::none, ToolType::none, ToolType::none};  // tool type per slot
  bool bHintActivated = false;                  // a hint is on screen
  bool bVideoBonusHintActivated = false;        // the hint on screen was bought with a video
  std::string menuWatchVideoName;               // who asked for the video: "HintsButton", "Time", ""

  RoomScene();

  void Awake() override;   // screen fit
  void Start() override;   // the set-up
  void Update() override;  // a new screen size: the fit a fresh start at that size would have
  [[nodiscard]] engine::NextStep NextUpdateDue() const override;

  // The room picture's fit factor for a screen of width x height pixels.
  [[nodiscard]] static float ScreenFitFactor(int width, int height);
  // The picture's vertical offset in room (canvas units, up positive); false for an unknown room.
  [[nodiscard]] static bool RoomPictureOffset(int room, float& y);

  void CreateTools();
  void CreateItems();

  void TaskCompleted(engine::Vector3 position);  // message "TaskCompleted"

  // Buttons (also reachable as messages of the same name).
  void btnSoundClick();
  void btnMenuClick();
  void btnMoreAppsClick();
  void btnCloseMoreAppsClick();
  void btnHomeClick();
  void btnReplayClick();
  void btnNextLevelClick();
  void ClickSound();
  void ShowHint();
  void ShowHintButton();  // the badge and the bulb say what a press brings now
  // The once-a-second look check sleeps while the look would stay as it is.
  [[nodiscard]] bool InvokeIsQuiet(const std::string& method) const override;
  void btnPauseClick();
  void btnResumeGameClick();
  void btnWatchVideoTime();
  void btnTimeNoThanksClick();
  void btnClosePopUpVideoNotAvailable();
  void btnBuyHintClick();
  void btnBuyTimeClick();

  // Messages of the timer and the ads manager.
  void OutOfTime();
  void FinishWatchingVideo(bool ignored);
  void FinishWatchingVideoError(bool ignored);

  // Routines. Those started by name are registered under their own name.
  engine::Routine WaitStart();
  engine::Routine End();
  engine::Routine AutoHideMoreOptionsMenu();
  engine::Routine SetBlockAll(float time, bool blockRays);
  engine::Routine DelayPause();
  engine::Routine FadeInHint();
  engine::Routine FadeOutHint();
  engine::Routine TimeNoThanks();
  engine::Routine ErrorWatchVideoUnblock();
  engine::Routine CloseHintError();
  engine::Routine DelayErrorMessage();

  void FadeOutHint2();  // hides the hint layer at once

 private:
  enum class HintOffer { free, video, none };
  [[nodiscard]] HintOffer CurrentHintOffer() const;
  void StartHintButtonChecks();
  HintOffer shownHintOffer_ = HintOffer::free;
  int shownHintsLeft_ = -1;

  // Set-up pieces of CreateItems, one catalogue entry at a time. CreateItem
  // places the entry's item at a start anchor and gives back nullptr (logged)
  // when it cannot; the entry's values go in through ApplyCatalogueEntry.
  Item* CreateItem(const std::string& key, const ItemData& record);
  void PlaceEnds(const std::string& key, const ItemData& record, Item& item, engine::Transform* end);
  void BindToTool(const ItemData& record, engine::GameObject& object, engine::Transform& start);
  void CreateHintImage(const ItemData& record, const std::string& itemName, const std::string& startAnchor,
                       const std::string& endAnchor);
  void AddHintRenderer(engine::GameObject* object);
  void SetUpRoomPicture();
  void PruneRoomGroups(engine::GameObject* container);
  [[nodiscard]] engine::GameObject* Anchor(const std::string& root, const std::string& name) const;

  void PauseLevel();                           // bPause, and no earlier release may end it
  void SetBlocker(bool on);                    // switches the input blocker's input on or off
  [[nodiscard]] engine::CanvasGroup* Blocker();  // BlockAll, else "ForegroundBlockAll"'s group
  void RecordClear(ClearResultView* view);
  void ShowCoinOffers();  // the coin buttons shown where they apply, dimmed when the balance is short  // earns the stars, keeps the best, fills the pop-up's row
  void ShowPopUp(engine::GameObject* popUp);
  void ClosePopUp(engine::GameObject* popUp);
  void ShowVideoMessage();
  static void PlayClick();
  void RequestVideo();  // asks the ads manager, which answers by message
  void LoadSceneAfterAd(const std::string& scene, bool stopTimer);
  void FitToScreen();   // the picture, the hint layer and the bin, for the screen as it is now

  int fittedWidth_ = 0, fittedHeight_ = 0;  // the screen FitToScreen last fitted
};
