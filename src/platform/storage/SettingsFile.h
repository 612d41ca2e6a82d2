// SettingsFile: the SQLite file behind Settings, one table key -> int or
// text. Only this file and its source see sqlite. Commits use write-ahead
// logging with synchronous=FULL, so a Write that returned is on disk even if
// the process dies the next moment. Main thread only; one open file at a time.
#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;

namespace engine {

using SettingValue = std::variant<int, std::string>;
using SettingValues = std::map<std::string, SettingValue>;
// A change to write: a value, or nullopt to remove the key.
using SettingChanges = std::map<std::string, std::optional<SettingValue>>;

class SettingsFile {
 public:
  SettingsFile() = default;
  ~SettingsFile();
  SettingsFile(const SettingsFile&) = delete;
  SettingsFile& operator=(const SettingsFile&) = delete;

  // Opens an existing store and reads every key; false with error set when
  // the file is not a sound settings store (and nothing stays open).
  bool OpenExisting(const std::filesystem::path& file, SettingValues& values, std::string& error);
  // Creates the store (or opens it when it exists) ready for writes.
  bool Create(const std::filesystem::path& file, std::string& error);
  // Applies the changes in one transaction; on failure nothing changes.
  bool Write(const SettingChanges& changes, std::string& error);
  void Close();
  [[nodiscard]] bool IsOpen() const { return db_ != nullptr; }

 private:
  bool Connect(const std::filesystem::path& file, bool create, std::string& error);
  bool Configure(std::string& error);  // journal mode and sync level for durable commits
  bool Exec(const char* sql, std::string& error);
  bool ReadAll(SettingValues& values, std::string& error);

  sqlite3* db_ = nullptr;
};

}  // namespace engine
