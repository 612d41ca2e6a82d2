/*
 * Redraws the balance only when CoinPurse's change counter differs from the one last drawn; the
 * same comparison tells the engine whether an update is due now.
 */
#include "frontend/CoinBalanceLabel.h"

#include <string>

#include "platform/ui/Text.h"
#include "state/CoinPurse.h"

void CoinBalanceLabel::Start() { Show(); }

void CoinBalanceLabel::LateUpdate() {
  if (shownChanges_ != CoinPurse::changes) Show();
}

engine::NextStep CoinBalanceLabel::NextUpdateDue() const {
  return shownChanges_ != CoinPurse::changes ? engine::NextStep::Now() : engine::NextStep::UntilEvent();
}

void CoinBalanceLabel::Show() {
  shownChanges_ = CoinPurse::changes;
  if (label) label->text = std::to_string(CoinPurse::Balance());
}
