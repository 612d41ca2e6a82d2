// HomeSceneBuilder: the "Home" scene: a camera with HomeScene, a "Canvas"
// with the MenuManager, the backdrop and title art, the Play button, a row
// of round buttons (Sound, Settings, Help, More games), the input blocker
// "Canvas/BlockAll" and the pop-ups under "Canvas/PopUps": PopUpSettings
// (the SoundSettings toggles), PopUpCrossPromotion (the more games panel,
// its list "MoreAppsHolder/Viewport/Content" filled by the promotion),
// PopUpHelp, PopUpRate, the daily reward and PopUpMessage.
// Depends on FrontEndParts, the front end's behaviours and pop-up builders.
#pragma once

class HomeSceneBuilder {
 public:
  HomeSceneBuilder() = delete;

  static void Build();  // the scene builder registered as "Home"
};
