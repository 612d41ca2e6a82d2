/*
 * Opens and closes a scene's pop-up panels and keeps the records that go with them: the open
 * panel's name, the sound and, outside the room, the back-key stack. Direct requests act at once
 * through the panel's Menu. Pop-ups that open by themselves are queued instead, and one coroutine
 * opens them in turn, waiting for each panel to go inactive. The open panel's name and the flag
 * for the run's first home screen are static, so they outlive the scene's manager.
 */
#include "frontend/MenuManager.h"

#include "frontend/EscapeButtonManager.h"
#include "frontend/Menu.h"
#include "frontend/RateSchedule.h"
#include "frontend/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/input/ObjectRef.h"
#include "platform/ui/Text.h"
#include "promo/AdsManager.h"

namespace {

constexpr float kOpenSoundDelay = 0.05f;
constexpr float kCloseSoundDelay = 0.4f;

// Null means either no panel or a panel without a Menu, each with its own warning. Callers that
// must tell the two apart test the panel itself.
Menu* MenuOf(engine::GameObject* panel, const char* action) {
  if (!panel) {
    engine::Debug::LogWarning(std::string("MenuManager: ") + action + " without a pop-up");
    return nullptr;
  }
  Menu* menu = panel->GetComponent<Menu>();
  if (!menu) engine::Debug::LogWarning(std::string("MenuManager: ") + panel->name + " has no Menu to " + action);
  return menu;
}

void PlayPopUpSound(float delay) {
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_PopUp(delay);
}

}  // namespace

MenuManager::MenuManager() { OnMessage("ClosePopUpMenuEsc", &MenuManager::ClosePopUpMenuEsc); }

void MenuManager::Start() {
  // Being static, the name would otherwise carry over from a pop-up still open when the last scene
  // ended.
  activeMenu = "";
  const bool home = engine::SceneManager::ActiveSceneName() == "Home";
  if (home) {
    AdsManager::ShowAdBanner();
    engine::Transform* rate = transform()->Find(kRatePopUp);
    ratePopUp = rate ? rate->gameObject() : nullptr;
  }
  for (engine::GameObject* object : disabledObjects) DisableObject(object);
  if (home && !bStartInterstitalShown) {
    // Set before the prompt is known to be due, so a run whose first home screen finds it not due
    // does not ask again later.
    bStartInterstitalShown = true;
    OfferRatePrompt();
  }
}

bool MenuManager::InRoom() { return engine::SceneManager::ActiveSceneName() == "Room"; }

void MenuManager::ShowPopUpThrough(MenuManager* manager, engine::GameObject* menu, const std::string& caller) {
  if (manager) manager->ShowPopUpMenu(menu);
  else engine::Debug::LogError(caller + ": no menu manager to open a pop-up");
}

void MenuManager::ClosePopUpThrough(MenuManager* manager, engine::GameObject* menu, const std::string& caller) {
  if (manager) manager->ClosePopUpMenu(menu);
  else engine::Debug::LogError(caller + ": no menu manager to close a pop-up");
}

void MenuManager::ShowPopUpMenu(engine::GameObject* menu) {
  Menu* m = MenuOf(menu, "open");
  if (!menu) return;
  // The panel goes on first, so that the open animation has an active object to play on. One
  // without a Menu is still shown and recorded, just not animated.
  menu->SetActive(true);
  if (m) m->OpenMenu();
  activeMenu = menu->name;
  PlayPopUpSound(kOpenSoundDelay);
  // In the room the back key always pauses: its pop-ups push nothing.
  if (!InRoom()) EscapeButtonManager::AddEscapeButonFunction("ClosePopUpMenuEsc", menu->name);
}

void MenuManager::ClosePopUpMenu(engine::GameObject* menu) {
  Menu* m = MenuOf(menu, "close");
  if (!menu) return;
  if (m) m->CloseMenu();
  // Only the panel on record clears it: closing A while B is recorded leaves B's name standing.
  if (activeMenu == menu->name) activeMenu = "";
  PlayPopUpSound(kCloseSoundDelay);
  auto& stack = EscapeButtonManager::EscapeButonFunctionStack;
  // Takes off one entry for the one ShowPopUpMenu pushed. In the room nothing was pushed, so
  // nothing may be popped.
  if (!InRoom() && !stack.empty()) stack.pop();
}

void MenuManager::OfferPopUp(engine::GameObject* panel, SelfOpening kind, std::function<void()> open) {
  if (!panel || !open) return;
  offered_.push_back({kind, engine::ObjectRef(panel), std::move(open)});
  // One routine serves the whole queue. An offer made while it runs is only appended, and a later
  // pass of its loop picks it up.
  if (!IsRunning("OpenOffered")) StartCoroutine("OpenOffered", OpenOffered());
}

engine::Routine MenuManager::OpenOffered() {
  // The rate prompt is offered as the scene starts, the daily reward a
  // frame later: both are in before either opens.
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  while (!offered_.empty()) {
    // The lowest SelfOpening value wins, so a daily reward offered after a rate prompt still opens
    // first. The strict comparison keeps offers of the same kind in the order they came.
    auto first = offered_.begin();
    for (auto it = offered_.begin(); it != offered_.end(); ++it)
      if (it->kind < first->kind) first = it;
    // Both are copied out because erase ends the element's life, and open() may itself add offers
    // and move the vector's storage.
    const engine::ObjectRef panel = first->panel;
    const std::function<void()> open = first->open;
    offered_.erase(first);
    // A panel destroyed while its offer waited is dropped, and the next offer gets its turn.
    if (!panel.get()) continue;
    // open() has to leave the panel active: the wait below ends as soon as it is inactive, and the
    // next offer would follow at once.
    open();
    // Polled: a WaitUntil capturing the reference was freed twice when the
    // routine died waiting (seen with g++ 12).
    while (panel.get() && panel.get()->activeInHierarchy()) co_await engine::NextFrame{};
  }
}

void MenuManager::ClosePopUpMenuEsc(const std::string& menuName) {
  if (engine::GameObject* menu = engine::GameObject::Find(menuName)) ClosePopUpMenu(menu);
}

void MenuManager::HidePopUp(engine::GameObject* menu) {
  // MenuOf serves here for its check and warnings alone; the routine fetches the Menu again after
  // its wait.
  if (MenuOf(menu, "hide")) StartCoroutine(HidePopUpRoutine(menu));
}

engine::Routine MenuManager::HidePopUpRoutine(engine::GameObject* menu) {
  const engine::ObjectRef panel(menu);  // it may be gone after the wait
  co_await engine::NextFrame{};
  if (engine::GameObject* alive = panel.get())
    if (Menu* m = alive->GetComponent<Menu>()) m->CloseMenu();
}

void MenuManager::LoadScene(const std::string& levelName) {
  if (levelName.empty()) {
    engine::Debug::LogError("Can't load scene: Level name to set");
    return;
  }
  // An unknown name, or a scene that fails to build, is logged by the
  // engine as "Can't load scene: ..." and the current scene stays.
  engine::SceneManager::LoadScene(levelName);
}

// Scenes are built at the end of the frame either way; the engine has no
// slower background load to offer.
void MenuManager::LoadSceneAsync(const std::string& levelName) { LoadScene(levelName); }

void MenuManager::EnableObject(engine::GameObject* obj) {
  if (obj && !obj->activeSelf()) obj->SetActive(true);
}

void MenuManager::DisableObject(engine::GameObject* obj) {
  // activeSelf is the object's own switch, so one that is on under an inactive parent is still
  // switched off.
  if (obj && obj->activeSelf()) obj->SetActive(false);
}

void MenuManager::ShowMessage(const std::string& message) { engine::Debug::Log(message); }

void MenuManager::ShowPopUpMessage(const std::string& messageTitleText, const std::string& messageText) {
  // Both texts are set before the panel opens, so it does not appear with the previous message.
  SetText(kMessageTitle, messageTitleText);
  SetText(kMessageText, messageText);
  // With no such panel, Child returns null and ShowPopUpMenu stops after its warning.
  ShowPopUpMenu(Child(kMessagePopUp));
}

void MenuManager::ShowPopUpDialog(const std::string& dialogTitleText, const std::string& dialogMessageText) {
  ShowPopUpMessage(dialogTitleText, dialogMessageText);
}

// The title stays as last set, so a caller wanting a new one calls ShowPopUpMessageTitleText
// first.
void MenuManager::ShowPopUpMessageCustomMessageText(const std::string& messageText) {
  SetText(kMessageText, messageText);
  ShowPopUpMenu(Child(kMessagePopUp));
}

void MenuManager::ShowPopUpDialogCustomMessageText(const std::string& dialogMessageText) {
  ShowPopUpMessageCustomMessageText(dialogMessageText);
}

void MenuManager::ShowPopUpMessageTitleText(const std::string& messageTitleText) {
  SetText(kMessageTitle, messageTitleText);
}

void MenuManager::ShowPopUpDialogTitleText(const std::string& dialogTitleText) {
  ShowPopUpMessageTitleText(dialogTitleText);
}

engine::GameObject* MenuManager::Child(const char* path) const {
  engine::Transform* child = transform()->Find(path);
  if (!child) engine::Debug::LogWarning(std::string("MenuManager: no ") + path + " under " + gameObject()->name);
  return child ? child->gameObject() : nullptr;
}

void MenuManager::SetText(const char* path, const std::string& text) const {
  engine::GameObject* object = Child(path);
  auto* label = object ? object->GetComponent<engine::Text>() : nullptr;
  // A missing object was already logged by Child; the other branch reports only an object that has
  // no Text.
  if (label) label->text = text;
  else if (object) engine::Debug::LogWarning(std::string("MenuManager: ") + path + " has no text");
}

void MenuManager::OfferRatePrompt() {
  if (!RateSchedule::IsDueAtHomeStart()) return;
  // Queued rather than shown directly, so that a daily reward can come first. The panel is read
  // from ratePopUp when the offer's turn comes.
  if (ratePopUp) OfferPopUp(ratePopUp, SelfOpening::ratePrompt, [this] { ShowPopUpMenu(ratePopUp); });
  else engine::Debug::LogWarning("MenuManager: the rate prompt is due but there is no PopUps/PopUpRate");
}
