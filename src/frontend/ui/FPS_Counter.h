// FPS_Counter: a frame-rate display on a text label. It averages the frame
// rate over updateInterval and shows it as "60.00 FPS", red below 15,
// yellow below 25 and green from 25. Frames are counted on the unscaled
// clock, so a game paused through the time scale still shows its real rate.
// Depends on the engine core and UI.
#pragma once
#include "platform/core/Behaviour.h"

namespace engine {
class Text;
}

class FPS_Counter : public engine::Behaviour {
 public:
  static constexpr float kRed = 15, kYellow = 25;

  float updateInterval = 0.5f;
  float accum = 0;
  int frames = 0;
  float timeleft = 0;
  engine::Text* FPS_Text = nullptr;

  void Start() override;
  void Update() override;
};
