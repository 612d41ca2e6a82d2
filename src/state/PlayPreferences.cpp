/*
 * Each getter reads its key with the range 0 to 1 and fallback 0, so only a stored 1 means on;
 * each setter writes exactly 1 or 0.
 */
#include "state/PlayPreferences.h"

#include "state/StoredInt.h"

bool PlayPreferences::RelaxedMode() { return ReadStoredInt(kRelaxedKey, 0, 1, 0) == 1; }
void PlayPreferences::SetRelaxedMode(bool on) { StoreIntNow(kRelaxedKey, on ? 1 : 0); }
bool PlayPreferences::KeepUnlockedRooms() { return ReadStoredInt(kKeepRoomsKey, 0, 1, 0) == 1; }
void PlayPreferences::SetKeepUnlockedRooms(bool on) { StoreIntNow(kKeepRoomsKey, on ? 1 : 0); }
bool PlayPreferences::TapToPlace() { return ReadStoredInt(kTapToPlaceKey, 0, 1, 0) == 1; }
void PlayPreferences::SetTapToPlace(bool on) { StoreIntNow(kTapToPlaceKey, on ? 1 : 0); }
