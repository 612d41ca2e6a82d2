// MapSceneBuilder: the "Map" scene: a camera with MapScene, a "Canvas" with
// the MenuManager, the backdrop, a header with the back, sound and more
// games buttons, the eight room buttons "ButtonPlayRoom1".."ButtonPlayRoom8"
// in two rows of four (each a small picture of its room with its number,
// and a "Locked" cover with a padlock that MapScene shows on rooms not yet
// reached), the input blocker "Canvas/BlockAll" and the pop-ups
// PopUpAreYouSure, PopUpCrossPromotion and PopUpMessage under
// "Canvas/PopUps". Depends on FrontEndParts, FrontEndPanels and MapScene.
#pragma once

class MapSceneBuilder {
 public:
  MapSceneBuilder() = delete;

  static void Build();  // the scene builder registered as "Map"
};
