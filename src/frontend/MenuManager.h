// MenuManager: the behaviour on each scene's "Canvas" object that opens and
// closes pop-up panels (through their Menu), remembers the open one in
// activeMenu, plays the pop-up sound, keeps the back-key stack in step
// outside the room, loads scenes by name and fills the generic message
// pop-up ("PopUps/PopUpMessage" under its object). The back key reaches
// ClosePopUpMenuEsc as a message to "Canvas". On the home screen it shows
// the banner and, on the run's first home screen only, offers the rate
// prompt when it is due. Pop-ups that open by themselves (OfferPopUp) come
// one at a time, in the order of SelfOpening, each once the last has closed.
//
// Depends on Menu, SoundManager, EscapeButtonManager, AdsManager,
// RateSchedule, the engine core and UI. Main thread only.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/input/ObjectRef.h"

// The pop-ups a screen opens by itself, first to last.
enum class SelfOpening { dailyReward, ratePrompt, promotion };

class MenuManager : public engine::Behaviour {
 public:
  static constexpr const char* kRatePopUp = "PopUps/PopUpRate";
  static constexpr const char* kMessagePopUp = "PopUps/PopUpMessage";
  static constexpr const char* kMessageTitle = "PopUps/PopUpMessage/AnimationHolder/Body/HeaderHolder/TextHeader";
  static constexpr const char* kMessageText =
      "PopUps/PopUpMessage/AnimationHolder/Body/ContentHolder/TextBG/TextMessage";

  // The object name of the open pop-up, "" when none. Items ignore taps and
  // drags while it is set.
  static inline std::string activeMenu;
  // Set by the first home screen of the run, which alone decides whether
  // to offer the rate prompt.
  static inline bool bStartInterstitalShown = false;

  std::vector<engine::GameObject*> disabledObjects;  // switched off when the scene starts
  engine::GameObject* ratePopUp = nullptr;           // "PopUps/PopUpRate", looked up on the home screen

  MenuManager();
  void Start() override;

  void ShowPopUpMenu(engine::GameObject* menu);
  void ClosePopUpMenu(engine::GameObject* menu);
  void ClosePopUpMenuEsc(const std::string& menuName);  // closes the scene object of that name, if any
  void HidePopUp(engine::GameObject* menu);             // CloseMenu one frame later, without the bookkeeping
  // A pop-up that opens by itself: open() runs once no other such pop-up is
  // up and none before it in SelfOpening is waiting. The scene's own
  // offers, made as it starts, are all in before the first one opens.
  void OfferPopUp(engine::GameObject* panel, SelfOpening kind, std::function<void()> open);
  [[nodiscard]] bool OffersWaiting() const { return !offered_.empty(); }
  // For the scene controllers, whose manager is wired by the scene builder:
  // without one the pop-up stays as it is and the log names the caller.
  static void ShowPopUpThrough(MenuManager* manager, engine::GameObject* menu, const std::string& caller);
  static void ClosePopUpThrough(MenuManager* manager, engine::GameObject* menu, const std::string& caller);

  void LoadScene(const std::string& levelName);
  void LoadSceneAsync(const std::string& levelName);
  void EnableObject(engine::GameObject* obj);   // a missing object is ignored
  void DisableObject(engine::GameObject* obj);  // a missing object is ignored
  void ShowMessage(const std::string& message);  // to the log only

  void ShowPopUpMessage(const std::string& messageTitleText, const std::string& messageText);
  void ShowPopUpDialog(const std::string& dialogTitleText, const std::string& dialogMessageText);
  void ShowPopUpMessageCustomMessageText(const std::string& messageText);
  void ShowPopUpDialogCustomMessageText(const std::string& dialogMessageText);
  void ShowPopUpMessageTitleText(const std::string& messageTitleText);  // the pop-up stays as it is
  void ShowPopUpDialogTitleText(const std::string& dialogTitleText);    // likewise

 private:
  struct Offer {
    SelfOpening kind;
    engine::ObjectRef panel;
    std::function<void()> open;
  };

  void OfferRatePrompt();  // the run's one rate decision
  engine::Routine OpenOffered();
  engine::Routine HidePopUpRoutine(engine::GameObject* menu);
  [[nodiscard]] engine::GameObject* Child(const char* path) const;  // logs when missing
  void SetText(const char* path, const std::string& text) const;
  [[nodiscard]] static bool InRoom();

  std::vector<Offer> offered_;  // waiting, in the order they came
};
