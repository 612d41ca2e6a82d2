/*
 * Pointer handlers set or clear one pressed flag, and the tint is worked out afresh from it and
 * the interactable state. They apply it at once, while LateUpdate picks up changes made elsewhere,
 * such as a CanvasGroup above switched off.
 */
#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace engine {

bool Button::IsInteractable() const { return interactable && CanvasGroup::InteractableAt(gameObject()); }

Graphic* Button::Target() const { return targetGraphic ? targetGraphic : gameObject()->GetComponent<Graphic>(); }

Color Button::WantedTint() const {
  if (!IsInteractable()) return disabledColor;
  return pressed_ ? pressedColor : normalColor;
}

void Button::RefreshTint() {
  if (Graphic* target = Target()) target->SetTint(WantedTint());
}

NextStep Button::NextUpdateDue() const {
  const Graphic* target = Target();
  return target && !(target->tint() == WantedTint()) ? NextStep::Now() : NextStep::UntilEvent();
}

void Button::OnPointerDown(const PointerEventData&) {
  // Only a press that starts while interactable counts; becoming interactable mid-hold does not
  // set it.
  pressed_ = IsInteractable();
  RefreshTint();
}

void Button::OnPointerUp(const PointerEventData&) {
  pressed_ = false;
  RefreshTint();
}

void Button::OnPointerExit(const PointerEventData&) {
  pressed_ = false;
  RefreshTint();
}

void Button::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) onClick.Invoke();
}

void Button::LateUpdate() { RefreshTint(); }

void Button::OnDisable() {
  pressed_ = false;
  // Bypasses WantedTint, so even a non-interactable button leaves its graphic in normalColor.
  if (Graphic* target = Target()) target->SetTint(normalColor);
}

}  // namespace engine
