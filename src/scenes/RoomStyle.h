// RoomStyle: the colours and sizes the room's HUD and pop-ups share, so the
// screens read as one set. Canvas units of the 1280 x 720 reference screen.
#pragma once
#include "platform/core/Math.h"

struct RoomStyle {
  static constexpr engine::Color kPlate{0.27f, 0.16f, 0.42f, 0.82f};      // HUD plates
  static constexpr engine::Color kMenuPlate{0.27f, 0.16f, 0.42f, 1};      // the open menu, over the time
  static constexpr engine::Color kSlot{0.27f, 0.16f, 0.42f, 0.45f};       // tool slots
  static constexpr engine::Color kUsedUp{0.2f, 0.2f, 0.25f, 0.6f};        // a used-up tool's cover
  static constexpr engine::Color kDim{0.05f, 0.03f, 0.1f, 0.6f};          // behind a pop-up
  static constexpr engine::Color kPanel{0.99f, 0.96f, 1, 1};              // pop-up body
  static constexpr engine::Color kHeader{0.48f, 0.3f, 0.75f, 1};          // pop-up title bar
  static constexpr engine::Color kInk{0.25f, 0.16f, 0.38f, 1};            // text on the body
  static constexpr engine::Color kGo{0.22f, 0.68f, 0.36f, 1};             // the main button
  static constexpr engine::Color kCalm{0.35f, 0.52f, 0.86f, 1};           // other buttons
  static constexpr engine::Color kLeave{0.85f, 0.42f, 0.33f, 1};          // home / decline
  static constexpr engine::Color kWhite = engine::Color::White();

  static constexpr float kIcon = 60;          // HUD icon buttons
  static constexpr float kPopUpButtonH = 64;  // pop-up buttons
};
