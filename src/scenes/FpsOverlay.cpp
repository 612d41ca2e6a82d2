/*
 * Builds the frame-rate plate on a canvas of its own that survives scene loads, and flips the
 * plate's visibility on F3. Create wires the two together through label, which Update checks
 * before use.
 */
#include "scenes/FpsOverlay.h"

#include "frontend/ui/FPS_Counter.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/UiFactory.h"

engine::GameObject* FpsOverlay::Create(bool shown) {
  engine::BuildScope build;
  engine::GameObject* canvas = UiFactory::RootCanvas("FpsOverlay", "Overlay", 100);
  engine::GameObject::DontDestroyOnLoad(canvas);
  engine::GameObject* plate =
      UiFactory::Pinned(canvas->transform(), "FPS", {0, 0}, {92, 26}, {168, 36})->gameObject();
  UiFactory::AddImage(plate, "", {0, 0, 0, 0.55f})->raycastTarget = false;  // shows over the game, never takes a touch
  engine::GameObject* text = UiFactory::Stretched(plate->transform(), "Text")->gameObject();
  UiFactory::AddText(text, "", 24);
  text->AddComponent<FPS_Counter>();
  plate->SetActive(shown);
  // The key handler sits on the canvas, not on the plate, so hiding the plate does not switch off
  // the behaviour that must show it again.
  canvas->AddComponent<FpsOverlay>()->label = plate;
  return canvas;
}

void FpsOverlay::Update() {
  if (label && engine::Input::GetKeyDown(engine::Key::F3)) label->SetActive(!label->activeSelf());
}
