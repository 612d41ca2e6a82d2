// IntroLoading: the intro scene's controller, on its main camera object.
// The intro's animation ends by calling LoadSpashScreen (an animation
// event); a tap or a key press skips the rest of it. Either way "Splash" is
// loaded once.
// Depends on the engine core and input. Main thread only.
#pragma once
#include "platform/core/Behaviour.h"

class IntroLoading : public engine::Behaviour {
 public:
  IntroLoading();
  void Update() override;  // a tap or a key skips the intro
  // Only the input of a frame moves it, and input brings its own frame.
  [[nodiscard]] engine::NextStep NextUpdateDue() const override { return engine::NextStep::UntilEvent(); }

  void LoadSpashScreen();  // loads "Splash"; later calls do nothing

 private:
  bool loading_ = false;
};
