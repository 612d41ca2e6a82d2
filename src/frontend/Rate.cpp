/*
 * Runs one showing of the prompt, from reset to stored answer. Enabling the object clears the last
 * showing; a star press then stores the answer and hands the rest to the ActivateStars coroutine,
 * which lights stars, thanks the player and closes after a pause. No thanks stores and closes at
 * once. The answer lives in a static that RateSchedule reloads from Settings, so both are written
 * together.
 */
#include "frontend/Rate.h"

#include "frontend/MenuManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/net/UrlOpener.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using engine::GameObject;

Rate::Rate() {
  OnMessage("RateClicked", &Rate::RateClicked);
  OnMessage("NoThanks", &Rate::NoThanks);
  OnMessage("ShowRateMenu", &Rate::ShowRateMenu);
}

void Rate::Start() { rateURL = rateUrlAndroid; }

void Rate::OnEnable() {
  rateClicked = false;
  LightStars(kStars, false);
  SetMessage(kQuestion);
}

void Rate::SetMessage(const char* text) {
  engine::Transform* message = transform()->Find(kMessagePath);
  if (auto* label = message ? message->gameObject()->GetComponent<engine::Text>() : nullptr) label->text = text;
}

void Rate::StoreAnswered() {
  alreadyRated = 1;
  engine::Settings::SetInt(kRatedKey, 1);
  engine::Settings::Save();
}

void Rate::RateClicked(int stars) {
  if (rateClicked) return;
  // Stored before the coroutine starts, so closing the app during the thanks still counts as an
  // answer.
  StoreAnswered();
  rateClicked = true;
  StartCoroutine("ActivateStars", ActivateStars(stars));
}

void Rate::NoThanks() {
  StoreAnswered();
  HideRateMenu(gameObject());
}

void Rate::ShowRateMenu() {
  if (auto* animator = gameObject()->GetComponent<engine::Animator>()) animator->Play("Open");
}

void Rate::HideRateMenu(GameObject* menu) {
  GameObject* canvas = GameObject::Find("Canvas");
  MenuManager* menus = canvas ? canvas->GetComponent<MenuManager>() : nullptr;
  if (!menus) {
    engine::Debug::LogWarning("Rate: no MenuManager on \"Canvas\" to close the prompt");
    return;
  }
  menus->ClosePopUpMenu(menu);
}

engine::Routine Rate::ActivateStars(int stars) {
  if (stars < 1 || stars > kStars) {
    co_await engine::NextFrame{};
    StoreAnswered();
    co_return;
  }
  LightStars(stars, true);
  // Four stars pass 4 >= 4 and open the store; three only get the thanks.
  const bool toStore = stars >= kStoreStars;
  if (toStore) engine::OpenURL(rateURL);
  SetMessage(toStore ? kThanksStore : kThanks);
  co_await engine::WaitForSeconds{kThanksSeconds};
  HideRateMenu(gameObject());
  if (toStore) co_await engine::WaitForSeconds{kCloseDelaySeconds};
  co_await engine::NextFrame{};
  StoreAnswered();
}

// Touches stars 1 to upTo only: LightStars(3, true) leaves 4 and 5 as they were, so it relies on
// OnEnable having cleared all five.
void Rate::LightStars(int upTo, bool lit) {
  engine::Transform* holder = transform()->Find(kStarsPath);
  if (!holder) return;
  for (int i = 1; i <= upTo; ++i) {
    const std::string n = std::to_string(i);
    engine::Transform* star = holder->Find("StarBG" + n + "/Star" + n);
    if (auto* image = star ? star->gameObject()->GetComponent<engine::Image>() : nullptr) image->enabled = lit;
  }
}
