// SettingsFile: the SQLite file behind Settings, one table key -> int or
// text. Only this file and its source see sqlite. Commits use write-ahead
// logging with synchronous=FULL, so a Write that returned is on disk even if
// the process dies the next moment. Main thread only; one open file at a time.
#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

using SettingValue = std::variant<int, std::string>;
using SettingValues = std::map<std::string, SettingValue>;
// A change to write: a value, or nullopt to remove the key.
using SettingChanges = std::map<std::string, std::optional<SettingValue>>;

// Why an existing store could not be read, which decides what is done with
// it: only a damaged one may be moved aside; a busy or forbidden one is
// someone's progress that must stay where it is.
enum class StoreFault {
  None,      // read
  Damaged,   // SQLite says it is not a sound database, or it holds no table of ours
  Busy,      // another program held it locked for longer than we wait
  NoAccess,  // the file system refused us (permissions, a read-only medium)
  Other,     // anything else (out of memory, an I/O error)
};

class SettingsFile {
  struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

 public:
  SettingsFile() = default;
  ~SettingsFile();
  SettingsFile(const SettingsFile&) = delete;
  SettingsFile& operator=(const SettingsFile&) = delete;

  // Opens an existing store and reads every key; a fault with error set
  // when it cannot be read (and nothing stays open). A row whose value the
  // game cannot hold (a REAL, NULL, BLOB or a number beyond 32 bits) is left
  // out with a warning, so that key reads as its default. A store that was
  // read but cannot be written now is open and not writable(), with the
  // reason in error.
  StoreFault OpenExisting(const std::filesystem::path& file, SettingValues& values, std::string& error);
  // Creates the store (or opens it when it exists) ready for writes.
  bool Create(const std::filesystem::path& file, std::string& error);
  // Applies the changes in one transaction; on failure nothing changes.
  bool Write(const SettingChanges& changes, std::string& error);
  void Close();
  [[nodiscard]] bool IsOpen() const { return db_ != nullptr; }
  [[nodiscard]] bool writable() const { return writable_; }
  [[nodiscard]] StoreFault lastFault() const;  // what the last failed call met

 private:
  bool Connect(const std::filesystem::path& file, bool create, std::string& error);
  bool Configure(std::string& error);  // journal mode and sync level for durable commits
  bool Exec(const char* sql, std::string& error);
  bool ReadAll(SettingValues& values, std::string& error);
  bool ReadLayout(std::string& error);  // false: not our table; may set readOnlyReason_
  bool Fail(std::string& error);  // records SQLite's message and codes; false
  Statement Prepare(const char* sql, std::string& error);
  std::string PragmaText(const char* sql, std::string& error);  // one text result, "" when none

  sqlite3* db_ = nullptr;
  bool writable_ = false;
  std::string readOnlyReason_;  // why a store that was read cannot be written, found while reading
  int code_ = 0;         // SQLite's extended result code of the last failure
  int systemErrno_ = 0;  // the operating system's error behind it, if any
};

}  // namespace engine
