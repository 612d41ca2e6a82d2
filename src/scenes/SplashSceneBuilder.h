// SplashSceneBuilder: the "Splash" scene: a camera with SplashScene, the
// backdrop and title art, and the progress bar "ProgressBar" (a horizontal
// fill, empty at first) in its frame. Depends on FrontEndParts and
// SplashScene.
#pragma once

class SplashSceneBuilder {
 public:
  SplashSceneBuilder() = delete;

  static void Build();  // the scene builder registered as "Splash"
};
