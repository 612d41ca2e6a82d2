/*
 * Every getter reads the settings store afresh and every setter writes straight to it, so no copy
 * here can go stale.
 */
#include "state/AccessibilityOptions.h"

#include <string>

#include "platform/core/Log.h"
#include "state/StoredInt.h"

bool AccessibilityOptions::LastSpot() { return ReadStoredInt(kLastSpotKey, 0, 1, 1) == 1; }
void AccessibilityOptions::SetLastSpot(bool on) { StoreIntNow(kLastSpotKey, on ? 1 : 0); }
bool AccessibilityOptions::Outlines() { return ReadStoredInt(kOutlinesKey, 0, 1, 0) == 1; }
void AccessibilityOptions::SetOutlines(bool on) { StoreIntNow(kOutlinesKey, on ? 1 : 0); }

namespace {
bool IsTextSize(int percent) { return percent == 100 || percent == 125 || percent == 150; }
}  // namespace

int AccessibilityOptions::TextSize() {
  // The range alone would let 110 through, so the value is also checked against the three sizes.
  const int stored = ReadStoredInt(kTextSizeKey, 100, 150, 100);
  if (IsTextSize(stored)) return stored;
  engine::Debug::LogWarning("Settings: stored " + std::string(kTextSizeKey) + " " + std::to_string(stored) +
                            " is not 100, 125 or 150; read as 100");
  return 100;
}

void AccessibilityOptions::SetTextSize(int percent) { StoreIntNow(kTextSizeKey, IsTextSize(percent) ? percent : 100); }

// Thresholds rather than exact matches let an odd value find a next step too: 130 gives 150, and
// 90 gives 125.
int AccessibilityOptions::NextTextSize(int percent) { return percent >= 150 ? 100 : percent >= 125 ? 150 : 125; }
