/*
 * Fills the result row in a single call and passes over any widget left unwired.
 */
#include "room/ClearResultView.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/ClockText.h"

namespace {

constexpr engine::Color kStarOff{0.25f, 0.2f, 0.3f, 0.35f};

}  // namespace

void ClearResultView::Show(int starsEarned, int secondsTaken, bool newBest) {
  // With 2 earned, indexes 0 and 1 turn white and 2 goes dark; zero or less darkens all.
  for (size_t i = 0; i < stars.size(); ++i)
    if (stars[i]) stars[i]->color = static_cast<int>(i) < starsEarned ? engine::Color::White() : kStarOff;
  if (txtTime) txtTime->text = "Time " + ClockText(secondsTaken);
  if (txtNewBest) txtNewBest->gameObject()->SetActive(newBest);
}
