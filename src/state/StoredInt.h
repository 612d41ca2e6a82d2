// StoredInt: one integer of the persistent settings read within the range
// its key allows. An absent key reads as the fallback quietly; a value out
// of range reads as the fallback with a warning naming the key, as every
// stored key of the game does. Depends on engine::Settings and the log.
#pragma once
#include <string>

[[nodiscard]] int ReadStoredInt(const std::string& key, int lowest, int highest, int fallback);
// Writes the value and saves the store at once: a kill right after keeps it.
void StoreIntNow(const std::string& key, int value);
