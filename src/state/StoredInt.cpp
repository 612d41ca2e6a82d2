/*
 * Checks stored integers against a range on reading and saves the store after each write.
 */
#include "state/StoredInt.h"

#include "platform/core/Log.h"
#include "platform/storage/Settings.h"

int ReadStoredInt(const std::string& key, int lowest, int highest, int fallback) {
  if (!engine::Settings::HasKey(key)) return fallback;
  const int stored = engine::Settings::GetInt(key, fallback);
  if (stored >= lowest && stored <= highest) return stored;
  // The bad value stays stored, so each read warns until a write replaces it.
  engine::Debug::LogWarning("Settings: stored " + key + " " + std::to_string(stored) + " is not " +
                            std::to_string(lowest) + " to " + std::to_string(highest) + "; read as " +
                            std::to_string(fallback));
  return fallback;
}

// The value is not range-checked here, so callers must bound it.
void StoreIntNow(const std::string& key, int value) {
  engine::Settings::SetInt(key, value);
  engine::Settings::Save();
}
