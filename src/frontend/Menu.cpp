#include "frontend/Menu.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"

namespace {

engine::CanvasGroup* FindBlocker(const std::string& nameOrPath) {
  engine::GameObject* object = engine::GameObject::Find(nameOrPath);
  return object ? object->GetComponent<engine::CanvasGroup>() : nullptr;
}

}  // namespace

Menu::Menu() {
  OnMessage("MenuOpened", &Menu::MenuOpened);
  OnMessage("MenuClosed", &Menu::MenuClosed);
}

void Menu::Awake() {
  if (auto* rect = gameObject()->GetComponent<engine::RectTransform>()) {
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
  }
  _animtor = gameObject()->GetComponent<engine::Animator>();
}

void Menu::Start() { BlockAll = FindBlocker("Canvas/BlockAll"); }

void Menu::OpenMenu() {
  SetBlocking(true);
  if (!_animtor) _animtor = gameObject()->GetComponent<engine::Animator>();  // asked before it woke
  if (!_animtor) {
    if (!opensAtOnce && !warnedNoAnimator_)
      engine::Debug::LogWarning("Menu " + gameObject()->name + ": no animator; it opens and closes at once");
    warnedNoAnimator_ = true;
    MenuOpened();
    return;
  }
  _animtor->SetTrigger("tOpen");
  _animtor->ResetTrigger("tClose");
}

// A panel that is off has no close animation to run, so nothing would let
// input through again: closing it does nothing.
void Menu::CloseMenu() {
  if (!gameObject()->activeInHierarchy()) return;
  SetBlocking(true);
  if (!_animtor) _animtor = gameObject()->GetComponent<engine::Animator>();  // asked before it woke
  if (!_animtor) {
    MenuClosed();
    return;
  }
  _animtor->SetTrigger("tClose");
  _animtor->ResetTrigger("tOpen");
}

void Menu::MenuOpened() {
  engine::Debug::Log("Menu opened");
  SetBlocking(false);
}

void Menu::MenuClosed() {
  engine::Debug::Log("Menu closed");
  SetBlocking(false);
  ResetObject();
}

void Menu::ResetObject() { gameObject()->SetActive(false); }

void Menu::DisableObject(const std::string& gameObjectName) {
  if (engine::GameObject* object = engine::GameObject::Find(gameObjectName)) object->SetActive(false);
}

// A panel opened in the frame it was switched on has not started yet: the
// blocker is looked up when it is first needed, too.
void Menu::SetBlocking(bool block) {
  if (!BlockAll) BlockAll = FindBlocker("Canvas/BlockAll");
  if (!BlockAll) BlockAll = FindBlocker("BlockAll");
  if (BlockAll) BlockAll->blocksRaycasts = block;
}
