/*
 * Builds a settings button and the pop-up behind it, and joins both to one AccessibilitySettings
 * behaviour. The behaviour goes onto the settings panel first, and that panel is the target of
 * each button made here, so their messages are addressed to the object that holds it. The captions
 * and plates are then handed over as pointers, which gives the behaviour the widgets it works on.
 */
#include "scenes/AccessibilityPopUp.h"

#include "frontend/AccessibilitySettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/FrontEndParts.h"
#include "scenes/RoomStyle.h"
#include "scenes/UiFactory.h"

namespace {

constexpr engine::Vector2 kBody{640, 520};
constexpr engine::Vector2 kSwitch{520, 64};
// Rows sit at 110, 20 and -70; with switches 64 high, a gap of 90 leaves 26 units between them.
constexpr float kFirstY = 110, kGap = 90;

engine::Button* Switch(const PopUpFrame& popUp, const char* name, float y, engine::GameObject* target,
                       const char* message) {
  // The caption starts empty; the behaviour holds a pointer to the text and can fill it in.
  return UiFactory::CaptionButton(popUp.body->transform(), name, "", {0, y}, kSwitch, RoomStyle::kCalm, target, message);
}

// Finds the label by the child name "Text", so it depends on the name CaptionButton gives it.
engine::Text* Caption(engine::Button* button) {
  return button->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>();
}

}  // namespace

void AddAccessibilityPopUp(engine::Transform* popUps, const PopUpFrame& settings, MenuManager* menuManager,
                           engine::Vector2 buttonAt) {
  auto* behaviour = settings.panel->AddComponent<AccessibilitySettings>();
  behaviour->menuManager = menuManager;
  engine::GameObject* answers = settings.panel;
  UiFactory::CaptionButton(settings.body->transform(), "btnAccessibility", "Accessibility", buttonAt, {270, 64},
                           RoomStyle::kCalm, answers, "btnAccessibilityClick");

  const PopUpFrame popUp = PopUpFrame::Make(popUps, "PopUpAccessibility", kBody, "Accessibility");
  behaviour->popUp = popUp.panel;
  engine::Button* lastSpot = Switch(popUp, "btnLastSpot", kFirstY, answers, "LastSpotOnOff");
  behaviour->lastSpotCaption = Caption(lastSpot);
  behaviour->lastSpotPlate = lastSpot->gameObject()->GetComponent<engine::Image>();
  engine::Button* outlines = Switch(popUp, "btnOutlines", kFirstY - kGap, answers, "OutlinesOnOff");
  behaviour->outlinesCaption = Caption(outlines);
  behaviour->outlinesPlate = outlines->gameObject()->GetComponent<engine::Image>();
  // Unlike the two switches above, this one hands over its caption but no plate.
  engine::Button* textSize = Switch(popUp, "btnTextSize", kFirstY - 2 * kGap, answers, "NextTextSize");
  behaviour->textSizeCaption = Caption(textSize);
  FrontEndParts::PopUpButton(popUp, "btnClose", "Done", 0, 220, RoomStyle::kGo, answers, "btnCloseAccessibilityClick");
  popUp.Finish();
}
