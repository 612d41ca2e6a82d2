// SettingsFile: SQLite access for Settings. Depends on libsqlite3 and Log.
// The store must be exactly our table (key, value); anything else, a file
// that fails SQLite's quick check or holds a row we cannot read back as an
// int or a text, counts as not ours.
#include "platform/storage/SettingsFile.h"

#include <sqlite3.h>

#include <climits>
#include <memory>

#include "platform/core/Log.h"

namespace engine {
namespace {

// The value column has no declared type, so SQLite keeps each value exactly
// as bound (an int stays an int, the text "12" stays a text).
constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value)";

struct StatementDeleter {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

Statement Prepare(sqlite3* db, const char* sql, std::string& error) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    return nullptr;
  }
  return Statement(statement);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text == nullptr ? std::string() : std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

// One text result of a pragma, "" when it gave none.
std::string PragmaText(sqlite3* db, const char* sql, std::string& error) {
  Statement statement = Prepare(db, sql, error);
  if (!statement) return "";
  const int step = sqlite3_step(statement.get());
  if (step == SQLITE_ROW) return ColumnText(statement.get(), 0);
  if (step != SQLITE_DONE) error = sqlite3_errmsg(db);
  return "";
}

}  // namespace

SettingsFile::~SettingsFile() { Close(); }

bool SettingsFile::Connect(const std::filesystem::path& file, bool create, std::string& error) {
  Close();
  const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
  if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    error = db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
    Close();
    return false;
  }
  // A second copy of the game holding the file briefly must not look like damage.
  sqlite3_busy_timeout(db_, 2000);
  return true;
}

bool SettingsFile::Configure(std::string& error) {
  error.clear();
  const std::string mode = PragmaText(db_, "PRAGMA journal_mode=WAL", error);
  if (!error.empty()) return false;
  // In WAL mode FULL syncs the log at every commit. A rollback journal
  // (a file system without shared memory) needs EXTRA to also sync the
  // journal's deletion, which is its commit.
  if (mode == "wal") return Exec("PRAGMA synchronous=FULL", error);
  Debug::LogWarning("Settings: write-ahead log unavailable (mode " + mode + "); using the rollback journal");
  return Exec("PRAGMA synchronous=EXTRA", error);
}

bool SettingsFile::Exec(const char* sql, std::string& error) {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  error = message != nullptr ? message : sqlite3_errmsg(db_);
  sqlite3_free(message);
  return false;
}

bool SettingsFile::OpenExisting(const std::filesystem::path& file, SettingValues& values, std::string& error) {
  values.clear();
  if (!Connect(file, false, error)) return false;
  // Everything is checked before the journal mode is set, since setting it
  // writes to the file, and a store we reject is kept as it was.
  const std::string check = PragmaText(db_, "PRAGMA quick_check", error);
  if (check != "ok" && error.empty()) error = "integrity check: " + check;
  if (check != "ok" || !ReadAll(values, error)) {
    values.clear();
    Close();
    return false;
  }
  // A sound store we may not write (a read-only file system) is still
  // read; the failure shows at Save.
  if (!Configure(error) || !Exec(kCreateTable, error))
    Debug::LogWarning("Settings: " + file.string() + " cannot be written (" + error + "); changes will not be saved");
  error.clear();
  return true;
}

bool SettingsFile::ReadAll(SettingValues& values, std::string& error) {
  // An empty file is an empty database; it gets our table once configured.
  if (PragmaText(db_, "SELECT count(*) FROM sqlite_master", error) == "0") return true;
  if (!error.empty()) return false;

  Statement columns = Prepare(db_, "PRAGMA table_info(settings)", error);
  if (!columns) return false;
  std::string layout;
  while (sqlite3_step(columns.get()) == SQLITE_ROW)
    layout += ColumnText(columns.get(), 1) + (sqlite3_column_int(columns.get(), 5) != 0 ? "*" : "") + ";";
  if (layout != "key*;value;") {
    error = "not a settings table (columns: " + (layout.empty() ? std::string("none") : layout) + ")";
    return false;
  }

  Statement rows = Prepare(db_, "SELECT key, value FROM settings", error);
  if (!rows) return false;
  int step;
  while ((step = sqlite3_step(rows.get())) == SQLITE_ROW) {
    sqlite3_stmt* row = rows.get();
    const std::string key = ColumnText(row, 0);
    const int type = sqlite3_column_type(row, 1);
    const sqlite3_int64 number = type == SQLITE_INTEGER ? sqlite3_column_int64(row, 1) : 0;
    if (sqlite3_column_type(row, 0) != SQLITE_TEXT || (type != SQLITE_INTEGER && type != SQLITE_TEXT) ||
        number < INT_MIN || number > INT_MAX) {
      error = "unreadable value under \"" + key + "\"";
      return false;
    }
    if (type == SQLITE_INTEGER)
      values[key] = static_cast<int>(number);
    else
      values[key] = ColumnText(row, 1);
  }
  if (step != SQLITE_DONE) {
    error = sqlite3_errmsg(db_);
    return false;
  }
  return true;
}

bool SettingsFile::Create(const std::filesystem::path& file, std::string& error) {
  if (!Connect(file, true, error)) return false;
  if (Configure(error) && Exec(kCreateTable, error)) return true;
  Close();
  return false;
}

bool SettingsFile::Write(const SettingChanges& changes, std::string& error) {
  if (db_ == nullptr) {
    error = "no open store";
    return false;
  }
  if (!Exec("BEGIN IMMEDIATE", error)) return false;
  bool ok = true;
  {
    Statement put = Prepare(db_, "INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)", error);
    Statement remove = Prepare(db_, "DELETE FROM settings WHERE key = ?1", error);
    ok = put && remove;
    for (auto it = changes.begin(); ok && it != changes.end(); ++it) {
      const auto& [key, change] = *it;
      sqlite3_stmt* statement = change ? put.get() : remove.get();
      sqlite3_reset(statement);
      sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
      if (change && std::holds_alternative<int>(*change)) {
        sqlite3_bind_int(statement, 2, std::get<int>(*change));
      } else if (change) {
        const auto& text = std::get<std::string>(*change);
        sqlite3_bind_text(statement, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      }
      if (sqlite3_step(statement) != SQLITE_DONE) {
        error = sqlite3_errmsg(db_);
        ok = false;
      }
    }
  }
  if (ok && Exec("COMMIT", error)) return true;
  std::string ignored;
  Exec("ROLLBACK", ignored);
  return false;
}

void SettingsFile::Close() {
  if (db_ == nullptr) return;
  // Every statement is finalised by now, so the close (and its checkpoint
  // that folds the log back into the file) completes here.
  sqlite3_close(db_);
  db_ = nullptr;
}

}  // namespace engine
