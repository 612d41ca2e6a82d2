// RoomSceneBuilder: the "Room" scene, the cleaning level, built for the
// room in RoomScene::selectedRoom. Back to front:
//   "Main Camera"   Camera, RoomScene, GameTimer, Tutorial (off until the room switches it on)
//   "CanvasRoom"    the picture container "ImageBG" with "BG" (the room picture) and the
//                   anchor groups "Room1".."Room8" (anchors tagged "ANCHOR" at the layout's points)
//   "CanvasHint"    the hint layer "HelpImageBG" of the same shape
//   "Canvas"        MenuManager; the HUD along the top, the tool slots down the left side,
//                   "ActiveTool", "GLOW", the bin, "BlockAll" and the pop-ups over everything
//   "TutorialCanvas" the tutorial overlay with the hand pointer
//   "Particles"     the three bursts of ParticlesController
// and wires every behaviour's scene fields. The HUD keeps to the strip above
// canvas y kHudBottom and the tools to the left of canvas x kToolsRight, the
// safe zone the room layouts keep their anchors out of.
// Depends on the room, front-end and state classes, RoomLayout,
// RoomAnimations and UiFactory. Limits: a room without a usable layout
// gets empty anchor groups (logged); the room then leaves its items out.
#pragma once
#include "platform/core/Math.h"

class RoomSceneBuilder {
 public:
  RoomSceneBuilder() = delete;

  static constexpr float kHudBottom = 290;      // canvas y: the HUD lies above
  static constexpr float kToolsRight = -540;    // canvas x on the reference screen: the tools lie left of it
  static constexpr float kHudRow = 325;         // canvas y of the top bar's centre line

  static void Build();  // the scene builder registered as "Room"

 private:
  struct Parts;
  static void BuildCamera(Parts& parts);
  static void BuildPicture(Parts& parts);
  static void BuildHintLayer(Parts& parts);
  static void BuildHud(Parts& parts);
  static void BuildMoreOptions(Parts& parts);
  static void BuildTools(Parts& parts);
  static void BuildCoins(Parts& parts);
  static void BuildAccessibilityAids(Parts& parts);
  static void BuildEffects(Parts& parts);
  static void BuildPopUps(Parts& parts);
  static void BuildResultRows(Parts& parts);
  static void BuildTutorial(Parts& parts);
};
