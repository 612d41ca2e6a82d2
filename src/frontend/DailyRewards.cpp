/*
 * Decides at wake-up, from the stored date, whether a reward is due, then shows the pop-up and
 * pays out. Awake saves the new reward day before a coroutine opens the pop-up. A press on Collect
 * credits the coins at once; on days 1 to 5 a counting coroutine then closes the pop-up, while day
 * 6 closes it directly. LevelReward links these steps as both marker number and index into the
 * amounts. rewardCompleted stops a showing from paying twice, departing_ from closing twice.
 */
#include "frontend/DailyRewards.h"

#include <charconv>

#include "frontend/DailyRewardCalendar.h"
#include "frontend/MenuManager.h"
#include "frontend/SoundManager.h"
#include "frontend/ui/StringLoggingExtensions.h"
#include "platform/anim/Animator.h"
#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/CoinPurse.h"

using engine::GameObject;
using engine::Settings;

namespace {

constexpr const char* kQuitKey = "VremeQuit";
constexpr const char* kLevelKey = "LevelReward";

MenuManager* SceneMenuManager() {
  GameObject* canvas = GameObject::Find("Canvas");
  return canvas ? canvas->GetComponent<MenuManager>() : nullptr;
}

// A null object passes silently, since Under has already logged the missing path.
void PlayState(GameObject* object, const char* state) {
  if (!object) return;
  if (auto* animator = object->GetComponent<engine::Animator>()) animator->Play(state);
  else engine::Debug::LogWarning("DailyRewards: " + object->name + " has no animator for " + state);
}

// The path from root, or, since the markers may sit deeper in the pop-up's
// layout than their names say, from the first object below root that bears
// the path's first name.
engine::Transform* FindBelow(engine::Transform* root, const std::string& path) {
  if (engine::Transform* direct = root->Find(path)) return direct;
  const size_t slash = path.find('/');
  // For "Day3/Image" this is "Day3"; with no slash, substr takes the whole path.
  const std::string first = path.substr(0, slash);
  for (engine::Transform* child : root->children()) {
    if (child->gameObject()->name == first)
      return slash == std::string::npos ? child : child->Find(path.substr(slash + 1));
    if (engine::Transform* deeper = FindBelow(child, path)) return deeper;
  }
  return nullptr;
}

int TextValue(const engine::Text* label) {
  int value = 0;
  if (!label) return value;
  const std::string& text = label->text;
  std::from_chars(text.data(), text.data() + text.size(), value);  // anything unreadable counts as 0
  return value;
}

}  // namespace

DailyRewards::DailyRewards() {
  OnMessage("Collect", &DailyRewards::Collect);
  OnMessage("TakeReward", &DailyRewards::TakeReward);
  OnMessage("TakeSixthReward", &DailyRewards::TakeSixthReward);
  OnMessage("HideAfterSixtDay", &DailyRewards::HideAfterSixtDay);
  OnMessage("SetActiveDay", &DailyRewards::SetActiveDay);
  OnMessage("btnCollectClick", &DailyRewards::btnCollectClick);
}

void DailyRewards::Awake() {
  if (!dailyReward) {
    engine::Debug::LogWarning("DailyRewards: no pop-up \"DailyReward\" is wired; nothing is shown");
    return;
  }
  // The count starts from whatever number this label shows, hence the reset to "0".
  if (GameObject* text = Under(kMoneyTextPath)) moneyText = text->GetComponent<engine::Text>();
  if (moneyText) moneyText->text = "0";

  const engine::DateTime today = engine::DateTime::Now();
  enterDay = std::to_string(today.day);
  enterMonth = std::to_string(today.month);
  enterYear = std::to_string(today.year);

  LevelReward = Settings::HasKey(kLevelKey) ? Settings::GetInt(kLevelKey) : 0;
  // The day later indexes the seven amounts, so a stored value outside 0 to 6 must not get
  // through.
  if (LevelReward < 0 || LevelReward > DailyRewardCalendar::kLastDay) {
    engine::Debug::LogWarning("DailyRewards: stored reward day " + std::to_string(LevelReward) +
                              " is not 0 to 6; starting from 0");
    LevelReward = 0;
  }
  // With no stored date there is nothing to compare, so no reward is shown. The date gets written
  // when the app pauses or quits.
  if (!Settings::HasKey(kQuitKey)) {  // the first start ever
    LevelReward = 0;
    Settings::SetInt(kLevelKey, LevelReward);
    Settings::Save();
    return;
  }

  const std::string storedText = Settings::GetString(kQuitKey);
  engine::DateTime stored;
  if (!engine::DateTime::TryParseCulture(storedText, stored)) {
    engine::Debug::LogError("DailyRewards: \"" + storedText + "\" under " + kQuitKey + " is not a " +
                            engine::DateTime::Culture() + " date; no reward today");
    return;
  }
  quitDay = std::to_string(stored.day);
  quitMonth = std::to_string(stored.month);
  quitYear = std::to_string(stored.year);

  const RewardVisit visit = DailyRewardCalendar::Compare(today, stored);
  // Also taken when today is an earlier day of the same month and year, as after the clock was set
  // back: the gap is then negative.
  if (visit == RewardVisit::SameDay) return;
  // With day 3 stored on the 14th, a visit on the 15th gives day 4 and one on the 16th gives day
  // 1. After day 6 the next day gives 1 again.
  LevelReward = DailyRewardCalendar::NextRewardDay(visit, LevelReward);
  Settings::SetInt(kLevelKey, LevelReward);
  Settings::Save();
  engine::Debug::Log(StringLoggingExtensions::Colored("DailyRewards: day " + std::to_string(LevelReward), Colors::lime));
  StartCoroutine(ShowWhenSceneIsUp(visit == RewardVisit::BreakInMonth));
}

// The scene's managers reset the open pop-up and the back-key stack as the
// scene starts; the pop-up waits for that, one frame.
engine::Routine DailyRewards::ShowWhenSceneIsUp(bool dayOne) {
  co_await engine::NextFrame{};
  // The other pop-ups that open by themselves wait until this one has closed.
  if (MenuManager* menus = SceneMenuManager())
    menus->OfferPopUp(dailyReward, SelfOpening::dailyReward, [this, dayOne] { Show(dayOne); });
  else
    Show(dayOne);
}

void DailyRewards::Show(bool dayOne) {
  rewardCompleted = false;
  departing_ = false;
  if (MenuManager* menus = SceneMenuManager()) {
    menus->ShowPopUpMenu(dailyReward);  // its tOpen plays kArrival
  } else {
    dailyReward->SetActive(true);
    PlayState(dailyReward, kArrival);
  }
  SetActiveDay(LevelReward);
  // A break within the month also has LevelReward 1, so "Day1" gets its image whitened while
  // "DayOne" plays the animation.
  PlayState(Under(dayOne ? "DayOne" : "Day" + std::to_string(LevelReward)), kDay);
}

void DailyRewards::Depart() {
  // The back key may have closed the pop-up while the coins were counted.
  if (departing_ || !dailyReward || !dailyReward->activeSelf()) return;
  departing_ = true;
  if (MenuManager* menus = SceneMenuManager()) menus->ClosePopUpMenu(dailyReward);  // its tClose plays kDeparting
  else PlayState(dailyReward, kDeparting);
}

void DailyRewards::OnApplicationPause(bool paused) {
  if (paused) StoreQuitTime();
}

void DailyRewards::OnApplicationQuit() { StoreQuitTime(); }

void DailyRewards::StoreQuitTime() {
  // Awake parses this text with TryParseCulture, so both sides must keep to the same culture
  // format.
  Settings::SetString(kQuitKey, engine::DateTime::Now().ToCultureString());
  Settings::Save();
}

void DailyRewards::Collect() {
  if (LevelReward <= 5) TakeReward();
  else TakeSixthReward();
}

void DailyRewards::TakeReward() {
  if (rewardCompleted) return;
  // Day 6 is excluded here too, because TakeReward can be reached by its own message and not just
  // through Collect.
  if (LevelReward != DailyRewardCalendar::kLastDay)
    StartCoroutine("moneyCounter", moneyCounter(DailyRewardAmount[static_cast<size_t>(LevelReward)]));
  CreditReward();
}

void DailyRewards::TakeSixthReward() {
  if (!rewardCompleted) CreditReward();
}

// The coins reach the balance, saved, the moment the reward is taken: the
// count on screen only shows them arriving.
void DailyRewards::CreditReward() {
  // Set before the coins are added; both Take methods test it. Day 3 adds 300, day 0 adds nothing.
  rewardCompleted = true;
  if (LevelReward >= 1 && LevelReward <= DailyRewardCalendar::kLastDay)
    CoinPurse::Add(DailyRewardAmount[static_cast<size_t>(LevelReward)]);
}

void DailyRewards::HideAfterSixtDay() { Depart(); }

void DailyRewards::SetActiveDay(int day) {
  GameObject* image = Under("Day" + std::to_string(day) + "/Image");
  if (auto* graphic = image ? image->GetComponent<engine::Image>() : nullptr) graphic->color = engine::Color::White();
}

void DailyRewards::btnCollectClick() {
  if (rewardCompleted) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_ButtonClick();
  Collect();
  // No count runs on day 6, so nothing else would close the pop-up after the press.
  if (LevelReward == DailyRewardCalendar::kLastDay) HideAfterSixtDay();
}

// For 300 coins from 0 the step is 30: ten steps of 0.07 s, then 0.2 s before the pop-up leaves.
// An amount under 10 has step 0 and jumps to the sum at once; an amount of 0 skips the loop.
engine::Routine DailyRewards::moneyCounter(int kolicina) {
  int current = TextValue(moneyText);
  const int sum = current + kolicina;
  const int step = kolicina / 10;
  while (current != sum) {
    // An amount that tenths do not add up to ends on the sum instead of
    // counting past it for ever.
    const bool last = step == 0 || (step > 0 ? current + step >= sum : current + step <= sum);
    current = last ? sum : current + step;
    if (moneyText) moneyText->text = std::to_string(current);
    co_await engine::WaitForSeconds{kCountStepSeconds};
  }
  // Today's date replaces the stored one, so another start today compares as a same-day visit.
  StoreQuitTime();
  co_await engine::WaitForSeconds{kDepartDelaySeconds};
  Depart();
}

GameObject* DailyRewards::Under(const std::string& path) const {
  // A pop-up that is not wired and a path that is not found end alike: a warning and null, which
  // callers must check.
  engine::Transform* found = dailyReward ? FindBelow(dailyReward->transform(), path) : nullptr;
  if (!found) engine::Debug::LogWarning("DailyRewards: no " + path + " under the pop-up");
  return found ? found->gameObject() : nullptr;
}
