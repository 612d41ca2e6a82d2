/*
 * Turns a back-key press into a message to a scene object, chosen by the top of a static stack
 * that other classes also push to and pop from. A scene load clears that stack and pushes the
 * scene's base entry, if it has one. A press makes Update run ActOnTopEntry, which locks the key
 * before it sends anything, and then start the coroutine that unlocks it. Entries are plain
 * strings, so a name has to match a message the receiving object answers.
 */
#include "frontend/EscapeButtonManager.h"

#include <array>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "state/MainCameraObject.h"
#include "state/SingletonLookup.h"

namespace {

constexpr const char* kClosePopUp = "ClosePopUpMenuEsc";
constexpr const char* kPause = "btnPauseClick";

constexpr std::array<std::pair<const char*, const char*>, 3> kBaseEntries{{
    {"Home", "ExitGame"},
    {"Map", "btnBackClick"},
    {"Room", kPause},
}};

void SendTo(engine::GameObject* target, const std::string& message, const engine::MessageArg& arg = {}) {
  if (target) target->SendMessage(message, arg);
}

// "name*argument*..." -> name and the part after the first "*", up to a
// second one; empty parts are kept.
std::pair<std::string, std::string> Split(const std::string& entry) {
  // The entry must contain a "*", which ActOnTopEntry checks first. For "a*b*c", star is 1 and
  // next is 3, so the argument has length 3 - 1 - 1 = 1 and is "b".
  const size_t star = entry.find('*');
  const size_t next = entry.find('*', star + 1);
  return {entry.substr(0, star), entry.substr(star + 1, next == std::string::npos ? std::string::npos : next - star - 1)};
}

}  // namespace

void EscapeButtonManager::AddEscapeButonFunction(const std::string& functionName, const std::string& functionParam) {
  EscapeButonFunctionStack.push(functionParam.empty() ? functionName : functionName + "*" + functionParam);
}

std::string EscapeButtonManager::BaseEntry(const std::string& sceneName) {
  for (const auto& [scene, entry] : kBaseEntries)
    if (sceneName == scene) return entry;
  return "";
}

void EscapeButtonManager::Awake() {
  if (RemovedAsDuplicate(this, "EscapeButtonManager")) return;
  sceneLoadedCallback_ = engine::SceneManager::AddSceneLoadedCallback([this](const std::string& scene) {
    OnSceneLoaded(scene);
  });
}

void EscapeButtonManager::Start() { engine::GameObject::DontDestroyOnLoad(gameObject()); }

void EscapeButtonManager::OnDestroy() {
  // The id is still 0 in a duplicate that left Awake early, which has no callback to remove.
  if (sceneLoadedCallback_ != 0) engine::SceneManager::RemoveSceneLoadedCallback(sceneLoadedCallback_);
}

void EscapeButtonManager::OnSceneLoaded(const std::string& sceneName) {
  EscapeButonFunctionStack = {};
  bDisableEsc = false;
  const std::string base = BaseEntry(sceneName);
  if (!base.empty()) AddEscapeButonFunction(base, "");
}

void EscapeButtonManager::Update() {
  if (bDisableEsc || !engine::Input::GetKeyDown(engine::Key::Escape)) return;
  ActOnTopEntry();
  StartCoroutine(DisableEsc());
}

void EscapeButtonManager::ActOnTopEntry() {
  auto& stack = EscapeButonFunctionStack;
  if (stack.empty()) return;
  // A copy, not a reference: pop destroys the stack's own string while the text is still to be
  // sent.
  const std::string top = stack.top();
  engine::Debug::Log(std::to_string(stack.size()) + "    " + top);
  bDisableEsc = true;
  if (top.find('*') != std::string::npos) {
    const auto [name, argument] = Split(top);
    engine::Debug::Log(name);
    if (name == kClosePopUp) {
      // ClosePopUpMenu pops this entry itself. Popping here as well would also take the entry
      // beneath: with "ExitGame" under "ClosePopUpMenuEsc*PopUpHelp", the scene would lose
      // "ExitGame".
      SendTo(engine::GameObject::Find("Canvas"), name, argument);
      return;
    }
    // Popped before the message goes: its handler may push an entry of its own.
    stack.pop();
    SendTo(MainCameraObject(), name, argument);
  } else if (stack.size() == 1 && top == kPause) {
    // No pop here. With another entry beneath it, the same name takes the branch below and is
    // removed.
    SendTo(MainCameraObject(), top);
  } else {
    stack.pop();
    SendTo(MainCameraObject(), top);
  }
}

engine::Routine EscapeButtonManager::DisableEsc() {
  co_await engine::WaitForSeconds{kLockSeconds};
  bDisableEsc = false;
}
