// LockedRoomCard: see the header.
#include "frontend/LockedRoomCard.h"

#include "frontend/SoundManager.h"
#include "frontend/ui/RefusalCue.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

constexpr const char* kPadlock = "Locked/Padlock";
constexpr const char* kLine = "Locked/LockedLine";

// Null when the card has no object at that path, so callers skip that part of the answer and still
// do the rest.
engine::GameObject* Part(engine::Transform* card, const char* path) {
  engine::Transform* t = card->Find(path);
  return t ? t->gameObject() : nullptr;
}

}  // namespace

std::string LockedRoomCard::LockedLine(int room) { return "Clear Room " + std::to_string(room - 1) + " to open it"; }

void LockedRoomCard::OnPointerClick(const engine::PointerEventData& /*data*/) {
  const auto* button = gameObject()->GetComponent<engine::Button>();
  if (!button || button->IsInteractable()) return;  // an open room is the button's business
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_Error();
  if (engine::GameObject* padlock = Part(transform(), kPadlock)) RefusalCue::Play(*padlock);
  if (engine::GameObject* line = Part(transform(), kLine)) {
    if (auto* text = line->GetComponent<engine::Text>()) text->text = LockedLine(room);
    line->SetActive(true);
  }
  // A repeated tap restarts the wait. With taps at 0 s and 2 s the line goes at 4.5 s; were the
  // first routine left running, it would hide the line at 2.5 s.
  StopCoroutine("HideLineLater");
  StartCoroutine("HideLineLater", HideLineLater());
}

engine::Routine LockedRoomCard::HideLineLater() {
  co_await engine::WaitForSeconds{kLineSeconds};
  // Looked up afresh, since the pointer found before the wait may no longer be good.
  if (engine::GameObject* line = Part(transform(), kLine)) line->SetActive(false);
}
