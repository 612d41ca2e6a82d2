/*
 * Adds three switches to a pop-up and ties them to one PlaySettings on its panel, which receives
 * their presses and holds pointers to their plates and captions.
 */
#include "scenes/PlaySettingsRow.h"

#include "frontend/PlaySettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/RoomStyle.h"
#include "scenes/UiFactory.h"

namespace {

constexpr float kWidth = 270, kHeight = 64, kGap = 24;

engine::Button* Switch(const PopUpFrame& popUp, const char* name, float x, float y, const char* message) {
  // The caption is created empty; its text object is handed to PlaySettings below.
  return UiFactory::CaptionButton(popUp.body->transform(), name, "", {x, y}, {kWidth, kHeight}, RoomStyle::kCalm,
                                  popUp.panel, message);
}

engine::Text* Caption(engine::Button* button) {
  // Relies on the button having a child named "Text"; the result of Find is used unchecked.
  return button->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>();
}

}  // namespace

void AddPlaySettingsRows(const PopUpFrame& popUp, float y) {
  auto* settings = popUp.panel->AddComponent<PlaySettings>();
  // Half of 270 + 24 is 147, so the two columns stand 24 apart about the middle.
  const float x = (kWidth + kGap) * 0.5f;
  engine::Button* relaxed = Switch(popUp, "btnRelaxed", -x, y, "RelaxedOnOff");
  engine::Button* keep = Switch(popUp, "btnKeepRooms", x, y, "KeepRoomsOnOff");
  // Starts the second row on the left; its right-hand place stays free for the caller.
  engine::Button* taps = Switch(popUp, "btnTapToPlace", -x, y - kPlaySettingsRowGap, "TapToPlaceOnOff");
  settings->tapToPlacePlate = taps->gameObject()->GetComponent<engine::Image>();
  settings->tapToPlaceCaption = Caption(taps);
  settings->relaxedPlate = relaxed->gameObject()->GetComponent<engine::Image>();
  settings->relaxedCaption = Caption(relaxed);
  settings->keepRoomsPlate = keep->gameObject()->GetComponent<engine::Image>();
  settings->keepRoomsCaption = Caption(keep);
}
