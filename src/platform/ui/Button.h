// Button: a pressable UI object. A tap on it (pointer down and up on it
// with no drag between, delivered by the EventSystem) runs the onClick
// listeners when it is interactable: its own switch is on, it is enabled on
// an active object and no CanvasGroup above it says otherwise. While the
// pointer holds it its target graphic is tinted with pressedColor; when it
// cannot be pressed, with disabledColor.
#pragma once
#include "platform/core/Behaviour.h"
#include "platform/input/PointerHandlers.h"
#include "platform/ui/Event.h"

namespace engine {

class Graphic;

class Button : public Behaviour,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerExitHandler,
               public IPointerClickHandler {
 public:
  bool interactable = true;
  Event onClick;
  Graphic* targetGraphic = nullptr;  // tinted; the object's own graphic when null
  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  [[nodiscard]] bool IsInteractable() const;
  [[nodiscard]] bool isPressed() const { return pressed_; }

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnPointerExit(const PointerEventData& data) override;
  void OnPointerClick(const PointerEventData& data) override;
  void LateUpdate() override;  // keeps the tint in step with `interactable`
  [[nodiscard]] NextStep NextUpdateDue() const override;  // while the tint is not yet in step
  void OnDisable() override;

 private:
  [[nodiscard]] Graphic* Target() const;
  [[nodiscard]] Color WantedTint() const;
  void RefreshTint();
  bool pressed_ = false;
};

}  // namespace engine
