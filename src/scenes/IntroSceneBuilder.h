// IntroSceneBuilder: the "Intro" scene, the first the game shows. It makes
// the four objects that survive scene loads (once per run), then our
// studio's logo grows in and gives way to the game's title; the animation,
// 2.3 s long, ends by calling IntroLoading.LoadSpashScreen, and a tap or a
// key skips it. Depends on FrontEndParts, SurvivingObjects, IntroLoading and
// engine animation.
#pragma once

class IntroSceneBuilder {
 public:
  IntroSceneBuilder() = delete;

  static constexpr float kSeconds = 2.3f;  // from the first frame to LoadSpashScreen

  static void Build();  // the scene builder registered as "Intro"
};
