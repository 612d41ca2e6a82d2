// ClearResultView: the result row of the level-completed and win pop-ups:
// the stars the clear earned (the rest drawn dark), the time it took and,
// when it beat the room's best, "New best!". Depends on the engine UI.
#pragma once
#include <array>

#include "platform/core/Behaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class ClearResultView : public engine::Behaviour {
 public:
  std::array<engine::Image*, 3> stars{};  // wired by the scene, left to right
  engine::Text* txtTime = nullptr;
  engine::Text* txtNewBest = nullptr;

  void Show(int starsEarned, int secondsTaken, bool newBest);
};
