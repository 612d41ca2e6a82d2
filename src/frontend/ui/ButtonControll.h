// ButtonControll: press feedback for a button. Pointer down holds the
// button in (animator bool "bPointerIn"), up lets it go, and sliding off the
// button while holding it takes its pressability away until the next press
// on it, so that a finger that slides off and back does not click; every
// exit plays "Highlighted", the button back at rest. Three rules keep that
// safe: only a slide-off takes pressability (a mouse passing over, or a
// finger lifted after its tap, could not click anyway); a press gives back
// only the pressability this component took (a button the game switched
// off, a locked room, stays off); and while it holds a button off it keeps
// its normal look instead of the disabled one.
//
// The animator is the object's own, or, when it has none, one with
// PressController: the button dips while held and springs back. The dip
// ("pressScale") is relative to the scale the button has from the game, so a
// button the game turns or mirrors keeps that. Depends on the engine UI,
// input and animation.
#pragma once
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/input/PointerHandlers.h"

namespace engine {
class Animator;
class AnimatorController;
class Button;
}  // namespace engine

class ButtonControll : public engine::Behaviour,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerExitHandler {
 public:
  static constexpr float kPressedScale = 0.92f;

  bool changeInteractable = true;
  bool bPointerIn = false;
  bool bPointerUp = true;
  engine::Animator* anim = nullptr;
  engine::Button* btn = nullptr;

  // States "Normal", "Pressed", "Released", "Highlighted"; bool "bPointerIn", trigger "Highlighted".
  [[nodiscard]] static std::shared_ptr<const engine::AnimatorController> PressController();

  void Start() override;
  void LateUpdate() override;  // notices the game making the button pressable again
  [[nodiscard]] engine::NextStep NextUpdateDue() const override;  // while that is still to notice
  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnPointerUp(const engine::PointerEventData& data) override;
  void OnPointerExit(const engine::PointerEventData& data) override;

  [[nodiscard]] bool holdsButtonOff() const { return heldOff_; }
  void SetPressScale(float factor);  // the "pressScale" property

 private:
  void SetAnimBool(bool value);
  void GiveBack();

  bool heldOff_ = false;
  engine::Color keptDisabledColor_;
  engine::Vector3 restScale_ = engine::Vector3::One();
  engine::Vector3 written_ = engine::Vector3::One();
  bool writing_ = false;  // a press animation has written the scale
};
