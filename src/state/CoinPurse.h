// CoinPurse: the player's coin balance, kept in the settings store as
// "CoinBalance" (0 when absent or bad). The daily reward adds to it, a room
// spends it on a hint or an extra minute. Every change is saved at once, so
// a kill never loses coins. Depends on StoredInt. Main thread only.
#pragma once

struct CoinPurse {
  static constexpr const char* kBalanceKey = "CoinBalance";
  static constexpr int kMostCoins = 1'000'000'000;  // the balance stops here rather than wrap
  static constexpr int kHintPrice = 100;
  static constexpr int kExtraMinutePrice = 200;

  [[nodiscard]] static int Balance();
  static void Add(int coins);                       // a negative or zero amount changes nothing
  [[nodiscard]] static bool Spend(int coins);       // false, and nothing spent, when the balance is short
  [[nodiscard]] static bool CanAfford(int coins) { return Balance() >= coins; }

  static inline int changes = 0;  // counts every change, so labels know when to look again
};
