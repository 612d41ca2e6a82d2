#include "frontend/ui/FPS_Counter.h"

#include <cstdio>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

void FPS_Counter::Start() {
  timeleft = updateInterval;
  FPS_Text = gameObject()->GetComponent<engine::Text>();
}

void FPS_Counter::Update() {
  // The rate is the time scale over the scaled frame time, which is one over
  // the real frame time; read that way it needs no division by a paused 0.
  const float dt = engine::Time::unscaledDeltaTime();
  if (dt <= 0) return;
  timeleft -= dt;
  accum += 1 / dt;
  ++frames;
  if (timeleft > 0) return;
  const float fps = accum / static_cast<float>(frames);
  if (FPS_Text) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f FPS", fps);
    FPS_Text->text = text;
    FPS_Text->color = fps < kRed ? engine::Color{1, 0, 0, 1}
                      : fps < kYellow ? engine::Color{1, 0.92f, 0.016f, 1}
                                      : engine::Color{0, 1, 0, 1};
  }
  timeleft = updateInterval;
  accum = 0;
  frames = 0;
}
