#include "state/AccessibilityOptions.h"

#include "state/StoredInt.h"

bool AccessibilityOptions::LastSpot() { return ReadStoredInt(kLastSpotKey, 0, 1, 1) == 1; }
void AccessibilityOptions::SetLastSpot(bool on) { StoreIntNow(kLastSpotKey, on ? 1 : 0); }
