// DailyRewards: the daily-reward pop-up's behaviour, on an object beside
// the pop-up "DailyReward". When it wakes it compares today with the stored
// "VremeQuit" (DailyRewardCalendar) and, on the next day or after a break,
// raises the reward day "LevelReward" and shows the pop-up with that day
// marked; Collect counts the day's coins up on screen, stores the time and
// sends the pop-up off. "VremeQuit" is also written when the app goes to the
// background or quits. Taking the reward adds its coins (day 6 too, which
// runs no count) to the balance, CoinPurse, saved at once.
//
// The pop-up opens and closes through the scene's MenuManager on "Canvas"
// (so the back key and activeMenu know it), one frame after the scene
// starts, once the scene's managers have started; its animator's states
// "DailyRewardArrival" and "DailyRewardDeparting" are what tOpen and tClose
// play. Without a MenuManager the states are played directly.
//
// Under "DailyReward": day markers "Day1".."Day6" (child "Image", state
// "DailyRewardDay"), the marker "DayOne" and the coin text at
// "AnimationHolder/Body/CoinsHolder/AnimationHolder/Text". Depends on
// DateTime, Settings, MenuManager, SoundManager and the engine core, UI and
// animation.
#pragma once
#include <array>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace engine {
class Text;
}

class DailyRewards : public engine::Behaviour {
 public:
  static constexpr const char* kArrival = "DailyRewardArrival";
  static constexpr const char* kDeparting = "DailyRewardDeparting";
  static constexpr const char* kDay = "DailyRewardDay";
  static constexpr const char* kMoneyTextPath = "AnimationHolder/Body/CoinsHolder/AnimationHolder/Text";
  static constexpr float kCountStepSeconds = 0.07f;
  static constexpr float kDepartDelaySeconds = 0.2f;

  // Coins of each reward day; index 0 belongs to no day. Day 6 runs no count.
  static inline std::array<int, 7> DailyRewardAmount = {0, 100, 200, 300, 400, 500, 1000};
  static inline int LevelReward = 0;  // 0 before the first reward, then 1 to 6

  engine::GameObject* dailyReward = nullptr;  // the pop-up "DailyReward", set in the scene
  bool rewardCompleted = false;               // this showing's reward has been taken
  engine::Text* moneyText = nullptr;
  std::string enterDay, enterMonth, enterYear;  // today
  std::string quitDay, quitMonth, quitYear;     // the stored date

  DailyRewards();
  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void Collect();
  void TakeReward();
  void TakeSixthReward();
  void HideAfterSixtDay();
  void SetActiveDay(int day);
  void btnCollectClick();  // the Collect button: the day's coins, or on day 6 the farewell

 private:
  engine::Routine moneyCounter(int kolicina);
  engine::Routine ShowWhenSceneIsUp(bool dayOne);
  void Show(bool dayOne);
  void Depart();
  void CreditReward();  // marks the reward taken and adds its coins to the balance
  [[nodiscard]] engine::GameObject* Under(const std::string& path) const;  // below the pop-up; logs when missing
  static void StoreQuitTime();

  bool departing_ = false;
};
