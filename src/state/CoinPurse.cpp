/*
 * Each change reads the stored balance, writes the new one and bumps changes.
 */
#include "state/CoinPurse.h"

#include <algorithm>

#include "state/StoredInt.h"

int CoinPurse::Balance() { return ReadStoredInt(kBalanceKey, 0, kMostCoins, 0); }

void CoinPurse::Add(int coins) {
  if (coins <= 0) return;
  // Summed as long long, since 1,000,000,000 plus 1,500,000,000 would overflow an int before the
  // cap applied.
  StoreIntNow(kBalanceKey, static_cast<int>(std::min<long long>(static_cast<long long>(Balance()) + coins, kMostCoins)));
  ++changes;
}

bool CoinPurse::Spend(int coins) {
  const int balance = Balance();
  if (coins < 0 || balance < coins) return false;
  StoreIntNow(kBalanceKey, balance - coins);
  ++changes;
  return true;
}
