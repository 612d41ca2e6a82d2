// CoinBalanceLabel: a text showing the player's coin balance (CoinPurse),
// brought up to date in the frame after any change: the daily reward's
// credit on the home screen, a purchase in a room. Depends on CoinPurse and
// the engine UI. Main thread only.
#pragma once
#include "platform/core/Behaviour.h"

namespace engine {
class Text;
}  // namespace engine

class CoinBalanceLabel : public engine::Behaviour {
 public:
  engine::Text* label = nullptr;  // wired by the scene

  void Start() override;
  void LateUpdate() override;
  [[nodiscard]] engine::NextStep NextUpdateDue() const override;

 private:
  void Show();
  int shownChanges_ = -1;
};
