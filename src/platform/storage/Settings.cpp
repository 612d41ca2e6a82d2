// Settings: the in-memory store and the policy around its file: what a
// missing or bad file means, and which changes the next Save writes.
// Depends on SettingsFile (SQLite) and Log. Main thread only.
#include "platform/storage/Settings.h"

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
};

Store& S() {
  static Store store;
  return store;
}

bool Exists(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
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
  if (!Exists(file)) return true;
  std::string error;
  if (s.disk.OpenExisting(file, s.values, error)) return true;
  MoveAside(file, error);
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
}

int Settings::GetInt(const std::string& key, int fallback) {
  const auto& values = S().values;
  const auto found = values.find(key);
  return found != values.end() && std::holds_alternative<int>(found->second) ? std::get<int>(found->second) : fallback;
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
    return true;
  }
  Debug::LogError("Settings: cannot save to " + s.file.string() + " (" + error + "); values kept in memory");
  return false;
}

}  // namespace engine
