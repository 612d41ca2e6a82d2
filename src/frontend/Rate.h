// Rate: the rate prompt "PopUps/PopUpRate" of the home screen: five stars
// and No thanks. A star lights the stars up to it and thanks the player in
// the message; four or five open the app's store page (engine::OpenURL) and
// say so; any answer is stored under
// "alreadyRated" and ends the prompting for good. The prompt closes through
// the MenuManager on "Canvas". When it is due is RateSchedule's business.
//
// Stars are the images ".../StarsHolder/StarBG<i>/Star<i>" under the
// pop-up's "AnimationHolder/Body/ContentHolder", off until lit. Depends on
// MenuManager, Settings, the URL opener and the engine core, UI and
// animation.
#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

class Rate : public engine::Behaviour {
 public:
  static constexpr const char* kStartsKey = "appStartedNumber";
  static constexpr const char* kRatedKey = "alreadyRated";
  static constexpr const char* kStarsPath = "AnimationHolder/Body/ContentHolder/StarsHolder";
  static constexpr int kStars = 5;
  static constexpr int kStoreStars = 4;  // this many or more open the store page
  static constexpr float kCloseDelaySeconds = 0.5f;
  // A star is thanked in the prompt's message, long enough to be read
  // before the prompt closes.
  static constexpr float kThanksSeconds = 1.5f;
  static constexpr const char* kMessagePath = "AnimationHolder/Body/ContentHolder/TextMessage";
  static constexpr const char* kQuestion = "Tap a star to tell us how you like cleaning up.";
  static constexpr const char* kThanks = "Thank you for rating!";
  static constexpr const char* kThanksStore = "Thank you! The store page has opened for your review.";
  // The game's page in the store; the scene may set another.
  static constexpr const char* kDefaultStorePage =
      "https://play.google.com/store/apps/details?id=com.quillmoss.SparkleRooms";

  static inline int appStartedNumber = 0;  // the start counter as last read or reset
  static inline int alreadyRated = 0;      // 1 once the player answered

  std::string rateUrlAndroid = kDefaultStorePage;  // set in the scene
  std::string rateUrlIOS;                          // set in the scene; not used here
  std::string rateURL;                             // the address in use, from rateUrlAndroid
  bool rateClicked = false;                        // a star was chosen in this showing

  Rate();
  void Start() override;
  void OnEnable() override;  // a new showing: no star chosen, none lit, the question asked

  void RateClicked(int stars);
  void NoThanks();
  void ShowRateMenu();
  void HideRateMenu(engine::GameObject* menu);

 private:
  void SetMessage(const char* text);
  engine::Routine ActivateStars(int stars);
  void LightStars(int upTo, bool lit);
  static void StoreAnswered();
};
