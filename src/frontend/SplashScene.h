// SplashScene: the "Splash" scene's controller. It counts this start of the
// app ("appStartedNumber", which the home screen's rate decision reads),
// then fills the progress bar ("ProgressBar") by 0.05 every 0.05 s and
// loads "Home" once the bar is full: 20 steps, about one second.
// Depends on RateSchedule and the engine core and UI. Main thread only.
#pragma once
#include <string>

#include "platform/core/Behaviour.h"

namespace engine {
class Image;
}  // namespace engine

class SplashScene : public engine::Behaviour {
 public:
  static constexpr float kStep = 0.05f;      // fill added per step
  static constexpr float kStepSeconds = 0.05f;

  int appStartedNumber = 0;               // this start's count, as stored
  engine::Image* progressBar = nullptr;   // the image of "ProgressBar"
  float myProgress = 0;                   // the fill shown
  std::string sceneToLoad;                // "Home", set when the scene starts

  void Start() override;

 private:
  engine::Routine Loading();
};
