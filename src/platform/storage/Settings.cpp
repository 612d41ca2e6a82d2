// Settings: the in-memory store and the policy around its file: what a
// missing or bad file means, and which changes the next Save writes.
// Depends on SettingsFile (SQLite) and Log. Main thread only.
#include "platform/storage/Settings.h"

#include <set>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/storage/SettingsFile.h"

namespace engine {
namespace {

struct Store {
  SettingValues values;
  SettingChanges pending;      // what changed since the last good Save
  std::filesystem::path file;  // empty: memory only
  SettingsFile disk;
  std::set<std::string> warnedTexts;  // keys whose text was already reported where a number was asked
};

void (*savedListener)() = nullptr;

Store& S() {
  static Store store;
  return store;
}

bool Exists(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

// Another program's store, or one we may not touch, still holds the
// player's progress: this run leaves it exactly as it is.
std::string LeftAlone(const std::filesystem::path& file, const std::string& what, const std::string& reason) {
  return "Settings: " + file.string() + " " + what + " (" + reason +
         "); the progress in it is kept and nothing is saved this run";
}

// Keeps a bad store (and the log files SQLite keeps next to it) for whoever
// wants to look at it, under the first free "<file>.corrupt-<n>".
void MoveAside(const std::filesystem::path& file, const std::string& reason) {
  std::filesystem::path aside;
  for (int n = 1;; ++n) {
    aside = file;
    aside += ".corrupt-" + std::to_string(n);
    if (!Exists(aside)) break;
  }
  std::error_code error;
  std::filesystem::rename(file, aside, error);
  if (error) {
    Debug::LogError("Settings: cannot read " + file.string() + " (" + reason + ") nor move it aside (" +
                    error.message() + "); starting from defaults");
    return;
  }
  for (const char* sidecar : {"-wal", "-shm", "-journal"}) {
    std::filesystem::path from = file, to = aside;
    from += sidecar;
    to += sidecar;
    if (Exists(from)) std::filesystem::rename(from, to, error);
  }
  Debug::LogError("Settings: corrupt store moved aside to " + aside.string() + " (" + reason +
                  "); starting from defaults");
}

void Change(const std::string& key, SettingValue value) {
  auto& s = S();
  s.warnedTexts.erase(key);
  auto found = s.values.find(key);
  if (found != s.values.end() && found->second == value) return;
  s.pending[key] = value;
  s.values[key] = std::move(value);
}

}  // namespace

bool Settings::Open(const std::filesystem::path& file) {
  Close();
  auto& s = S();
  s.file = file;
  if (!Exists(file)) {
    Debug::Log("Settings: no store yet at " + file.string());
    return true;
  }
  std::string error;
  switch (s.disk.OpenExisting(file, s.values, error)) {
    case StoreFault::None:
      Debug::Log("Settings: read " + std::to_string(s.values.size()) + " values from " + file.string());
      if (s.disk.writable()) return true;
      // Read, but any save would wait for the lock again or fail: this run
      // works on what it read, said once here rather than at every save.
      Debug::LogWarning(LeftAlone(file,
                                  s.disk.lastFault() == StoreFault::Busy ? "is in use by another program and was only read"
                                                                         : "can be read but not written",
                                  error));
      s.disk.Close();
      s.file.clear();
      return false;
    case StoreFault::Damaged:
      MoveAside(file, error);
      return false;
    case StoreFault::Busy:
      Debug::LogWarning(LeftAlone(file, "is in use by another program", error));
      break;
    case StoreFault::NoAccess:
      Debug::LogError(LeftAlone(file, "cannot be opened", error));
      break;
    case StoreFault::Other:
      Debug::LogError(LeftAlone(file, "cannot be read", error));
      break;
  }
  s.file.clear();
  return false;
}

void Settings::OpenInMemory() { Close(); }

void Settings::Close() {
  auto& s = S();
  Save();
  s.disk.Close();
  s.values.clear();
  s.pending.clear();
  s.file.clear();
  s.warnedTexts.clear();
}

int Settings::GetInt(const std::string& key, int fallback) {
  auto& s = S();
  const auto found = s.values.find(key);
  if (found == s.values.end()) return fallback;
  if (const int* number = std::get_if<int>(&found->second)) return *number;
  // A text where the game keeps a number was put there by hand or by an old
  // version; say so once rather than quietly reading the default.
  if (s.warnedTexts.insert(key).second)
    Debug::LogWarning("Settings: \"" + key + "\" holds the text \"" + std::get<std::string>(found->second) +
                      "\", not a number; it reads as " + std::to_string(fallback));
  return fallback;
}

void Settings::SetInt(const std::string& key, int value) { Change(key, value); }

std::string Settings::GetString(const std::string& key, const std::string& fallback) {
  const auto& values = S().values;
  const auto found = values.find(key);
  return found != values.end() && std::holds_alternative<std::string>(found->second)
             ? std::get<std::string>(found->second)
             : fallback;
}

void Settings::SetString(const std::string& key, const std::string& value) { Change(key, value); }

bool Settings::HasKey(const std::string& key) { return S().values.count(key) != 0; }

void Settings::DeleteKey(const std::string& key) {
  auto& s = S();
  if (s.values.erase(key) != 0) s.pending[key] = std::nullopt;
}

void Settings::DeleteAll() {
  auto& s = S();
  for (const auto& entry : s.values) s.pending[entry.first] = std::nullopt;
  s.values.clear();
}

void Settings::SetSavedListener(void (*listener)()) { savedListener = listener; }

bool Settings::Save() {
  auto& s = S();
  if (s.file.empty()) {
    s.pending.clear();
    return true;
  }
  if (s.pending.empty()) return true;
  std::string error;
  if ((s.disk.IsOpen() || s.disk.Create(s.file, error)) && s.disk.Write(s.pending, error)) {
    s.pending.clear();
    if (savedListener != nullptr) savedListener();
    return true;
  }
  Debug::LogError("Settings: cannot save to " + s.file.string() + " (" + error + "); values kept in memory");
  return false;
}

}  // namespace engine
