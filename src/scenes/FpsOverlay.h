// FpsOverlay: the frame-rate display over every scene: a small canvas on the
// top sorting layer with an FPS_Counter label in the lower-left corner,
// kept through scene loads. `--fps` shows it from the start; F3 switches it
// on and off in a window. Depends on FPS_Counter, UiFactory and the engine
// core and input.
#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

class FpsOverlay : public engine::Behaviour {
 public:
  engine::GameObject* label = nullptr;  // the FPS_Counter's object, on while shown

  static engine::GameObject* Create(bool shown);  // once per run, before the first scene
  void Update() override;                         // F3 switches the label
  // F3 brings its own frame; the counter it shows needs every frame itself.
  [[nodiscard]] engine::NextStep NextUpdateDue() const override { return engine::NextStep::UntilEvent(); }
};
