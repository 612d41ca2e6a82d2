#include "frontend/ui/ButtonControll.h"

#include "platform/anim/AnimatedProperties.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

using engine::AnimatorConditionMode;

namespace {

constexpr const char* kBool = "bPointerIn";
constexpr const char* kTrigger = "Highlighted";

bool HasParameter(const engine::Animator* animator, const char* name) {
  return animator && animator->controller() && animator->controller()->FindParameter(name) >= 0;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> ButtonControll::PressController() {
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    engine::AnimatedProperties::Register("pressScale", [](engine::GameObject* object, float value) {
      if (auto* control = object->GetComponent<ButtonControll>()) control->SetPressScale(value);
    });
    auto clip = [](const char* name, std::vector<engine::Keyframe> keys) {
      engine::AnimationClip c;
      c.name = name;
      c.curves = {engine::AnimationCurve{"", "pressScale", std::move(keys)}};
      return c;
    };
    engine::AnimatorControllerDef def;
    def.name = "ButtonPress";
    def.parameters = {{kBool, engine::AnimatorParameterType::Bool, 0},
                      {kTrigger, engine::AnimatorParameterType::Trigger, 0}};
    def.states = {
        {"Normal", {}, 1, false},
        {"Pressed", clip("ButtonPressed", {{0, 1}, {0.07f, kPressedScale}}), 1, false},
        // Both end on a short rest at 1, so the last pose written before the
        // exit to "Normal" is the button's own size.
        {"Released", clip("ButtonReleased", {{0, kPressedScale}, {0.08f, 1.04f}, {0.16f, 1}, {0.2f, 1}}), 1, false},
        {"Highlighted", clip("ButtonHighlighted", {{0, 1}, {0.1f, 1}}), 1, false},
    };
    def.transitions = {
        {engine::kAnyState, "Pressed", {{kBool, AnimatorConditionMode::If, 0}}},
        {engine::kAnyState, "Highlighted", {{kTrigger, AnimatorConditionMode::If, 0}}},
        {"Pressed", "Released", {{kBool, AnimatorConditionMode::IfNot, 0}}},
        {"Released", "Normal", {}, true, 1},
        {"Highlighted", "Normal", {}, true, 1},
    };
    return engine::AnimatorController::Make(std::move(def));
  }();
  return controller;
}

void ButtonControll::Start() {
  btn = gameObject()->GetComponent<engine::Button>();
  anim = gameObject()->GetComponent<engine::Animator>();
  if (!anim) {
    anim = gameObject()->AddComponent<engine::Animator>();
    anim->SetController(PressController());
  }
}

void ButtonControll::LateUpdate() {
  if (heldOff_ && btn && btn->interactable) GiveBack();  // the game made it pressable itself
}

engine::NextStep ButtonControll::NextUpdateDue() const {
  return heldOff_ && btn && btn->interactable ? engine::NextStep::Now() : engine::NextStep::UntilEvent();
}

void ButtonControll::OnPointerDown(const engine::PointerEventData&) {
  if (!btn) return;
  // Only the pressability this component took away comes back on a press.
  if (!btn->interactable && (!changeInteractable || !heldOff_)) return;
  if (!bPointerUp) return;
  if (heldOff_) GiveBack();
  btn->interactable = true;
  bPointerIn = true;
  bPointerUp = false;
  SetAnimBool(true);
}

void ButtonControll::OnPointerUp(const engine::PointerEventData&) {
  bPointerIn = false;
  bPointerUp = true;
  SetAnimBool(false);
}

void ButtonControll::OnPointerExit(const engine::PointerEventData&) {
  const bool slidOff = bPointerIn;  // not a mouse passing over, nor a lifted finger leaving after its tap
  bPointerIn = false;
  SetAnimBool(false);
  if (!changeInteractable || !btn) return;
  if (slidOff && btn->interactable) {
    // Held off so that a release back over it does not click; it should not look switched off.
    heldOff_ = true;
    keptDisabledColor_ = btn->disabledColor;
    btn->disabledColor = btn->normalColor;
    btn->interactable = false;
  }
  if (HasParameter(anim, kTrigger)) anim->SetTrigger(kTrigger);
}

void ButtonControll::GiveBack() {
  heldOff_ = false;
  btn->disabledColor = keptDisabledColor_;
}

void ButtonControll::SetAnimBool(bool value) {
  if (HasParameter(anim, kBool)) anim->SetBool(kBool, value);
}

void ButtonControll::SetPressScale(float factor) {
  engine::Transform* t = transform();
  // A scale the game set since the last write is the new rest scale.
  if (!writing_ || !(t->localScale() == written_)) restScale_ = t->localScale();
  written_ = restScale_ * factor;
  t->SetLocalScale(written_);
  writing_ = factor != 1;
}
