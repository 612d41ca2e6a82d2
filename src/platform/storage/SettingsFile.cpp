// SettingsFile: SQLite access for Settings. Depends on libsqlite3 and Log.
// The store must hold our table: key (its primary key) and value, other
// columns left alone; anything else, or a file that fails SQLite's quick
// check, counts as damaged. A single row we cannot read back as an int or a
// text costs only that key. Every failure keeps SQLite's result code, so a
// lock or a permission problem is never taken for damage.
#include "platform/storage/SettingsFile.h"

#include <sqlite3.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "platform/core/Log.h"

namespace engine {
namespace {

// The value column has no declared type, so SQLite keeps each value exactly
// as bound (an int stays an int, the text "12" stays a text).
constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value)";

// How long a store held by another program is waited for before this run
// goes on without it.
constexpr int kBusyWaitMs = 2000;

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text == nullptr ? std::string() : std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

const char* TypeName(int type) {
  switch (type) {
    case SQLITE_FLOAT: return "a REAL";
    case SQLITE_BLOB: return "a BLOB";
    case SQLITE_NULL: return "NULL";
    default: return "a number beyond 32 bits";
  }
}

}  // namespace

void SettingsFile::StatementDeleter::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SettingsFile::~SettingsFile() { Close(); }

bool SettingsFile::Fail(std::string& error) {
  error = db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
  code_ = db_ != nullptr ? sqlite3_extended_errcode(db_) : SQLITE_NOMEM;
  systemErrno_ = db_ != nullptr ? sqlite3_system_errno(db_) : 0;
  if (systemErrno_ != 0 && (code_ & 0xFF) != SQLITE_BUSY) error += std::string(": ") + std::strerror(systemErrno_);
  return false;
}

StoreFault SettingsFile::lastFault() const {
  switch (code_ & 0xFF) {
    case SQLITE_OK: return StoreFault::None;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return StoreFault::Damaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return StoreFault::Busy;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_AUTH: return StoreFault::NoAccess;
    default:
      return systemErrno_ == EACCES || systemErrno_ == EPERM || systemErrno_ == EROFS ? StoreFault::NoAccess
                                                                                     : StoreFault::Other;
  }
}

SettingsFile::Statement SettingsFile::Prepare(const char* sql, std::string& error) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK) {
    Fail(error);
    sqlite3_finalize(statement);
    return nullptr;
  }
  return Statement(statement);
}

std::string SettingsFile::PragmaText(const char* sql, std::string& error) {
  Statement statement = Prepare(sql, error);
  if (!statement) return "";
  const int step = sqlite3_step(statement.get());
  if (step == SQLITE_ROW) return ColumnText(statement.get(), 0);
  if (step != SQLITE_DONE) Fail(error);
  return "";
}

bool SettingsFile::Connect(const std::filesystem::path& file, bool create, std::string& error) {
  Close();
  code_ = SQLITE_OK;
  systemErrno_ = 0;
  const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
  if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    Fail(error);
    Close();
    return false;
  }
  // A second copy of the game holding the file briefly must not look like damage.
  sqlite3_busy_timeout(db_, kBusyWaitMs);
  return true;
}

bool SettingsFile::Configure(std::string& error) {
  error.clear();
  const std::string mode = PragmaText("PRAGMA journal_mode=WAL", error);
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
  const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
  sqlite3_free(message);
  return rc == SQLITE_OK || Fail(error);
}

StoreFault SettingsFile::OpenExisting(const std::filesystem::path& file, SettingValues& values, std::string& error) {
  values.clear();
  writable_ = false;
  readOnlyReason_.clear();
  if (!Connect(file, false, error)) return lastFault();
  // Everything is checked before the journal mode is set, since setting it
  // writes to the file, and a store we reject is kept as it was.
  error.clear();
  const std::string check = PragmaText("PRAGMA quick_check", error);
  StoreFault fault = StoreFault::None;
  if (!error.empty()) {
    fault = lastFault();
  } else if (check != "ok") {
    error = "integrity check: " + check;
    fault = StoreFault::Damaged;
  } else if (!ReadAll(values, error)) {
    fault = code_ == SQLITE_OK ? StoreFault::Damaged : lastFault();
  }
  if (fault != StoreFault::None) {
    values.clear();
    Close();
    return fault;
  }
  // A sound store we may not write now (locked, a read-only file or medium)
  // is still read; the caller decides what that means for this run. SQLite
  // opens a file it may only read read-only without a word, and the
  // settings it then makes change nothing, so it is asked.
  if (sqlite3_db_readonly(db_, "main") == 1) readOnlyReason_ = "the file is read-only";
  if (!readOnlyReason_.empty()) {
    error = readOnlyReason_;
    return StoreFault::None;
  }
  writable_ = Configure(error) && Exec(kCreateTable, error);
  if (writable_) error.clear();
  return StoreFault::None;
}

bool SettingsFile::ReadLayout(std::string& error) {
  Statement columns = Prepare("PRAGMA table_info(settings)", error);
  if (!columns) return false;
  std::string layout, extras;
  bool keyIsTheKey = false, hasValue = false, otherKey = false;
  while (sqlite3_step(columns.get()) == SQLITE_ROW) {
    sqlite3_stmt* column = columns.get();
    const std::string name = ColumnText(column, 1);
    const bool primary = sqlite3_column_int(column, 5) != 0;
    layout += name + (primary ? "*" : "") + ";";
    if (name == "key") {
      keyIsTheKey = primary;
    } else if (name == "value") {
      hasValue = true;
      otherKey = otherKey || primary;
    } else {
      otherKey = otherKey || primary;
      extras += (extras.empty() ? "" : ", ") + name;
      // Each save writes only key and value; a column that then needs a
      // value of its own would make every save fail.
      if (sqlite3_column_int(column, 3) != 0 && sqlite3_column_type(column, 4) == SQLITE_NULL)
        readOnlyReason_ = "its column " + name + " needs a value this game does not write";
    }
  }
  if (!keyIsTheKey || !hasValue || otherKey) {
    error = "not a settings table (columns: " + (layout.empty() ? std::string("none") : layout) + ")";
    return false;
  }
  // A later version, or a tool, added columns of its own: they are not ours
  // to read, and the progress in key and value is.
  if (!extras.empty())
    Debug::Log("Settings: the store has columns beyond key and value (" + extras + "); they are left as they are");
  return true;
}

bool SettingsFile::ReadAll(SettingValues& values, std::string& error) {
  // An empty file is an empty database; it gets our table once configured.
  if (PragmaText("SELECT count(*) FROM sqlite_master", error) == "0") return true;
  if (!error.empty()) return false;

  if (!ReadLayout(error)) return false;

  Statement rows = Prepare("SELECT key, value FROM settings", error);
  if (!rows) return false;
  int step;
  while ((step = sqlite3_step(rows.get())) == SQLITE_ROW) {
    sqlite3_stmt* row = rows.get();
    // The types are read before the texts: reading a column as text converts it.
    const bool textKey = sqlite3_column_type(row, 0) == SQLITE_TEXT;
    const int type = sqlite3_column_type(row, 1);
    const std::string key = ColumnText(row, 0);
    if (!textKey) {
      Debug::LogWarning("Settings: a key that is not a text (\"" + key + "\") is ignored");
      continue;
    }
    const sqlite3_int64 number = type == SQLITE_INTEGER ? sqlite3_column_int64(row, 1) : 0;
    if (type == SQLITE_TEXT) {
      values[key] = ColumnText(row, 1);
    } else if (type == SQLITE_INTEGER && number >= INT_MIN && number <= INT_MAX) {
      values[key] = static_cast<int>(number);
    } else {
      Debug::LogWarning("Settings: \"" + key + "\" holds " + TypeName(type) + "; it reads as its default");
    }
  }
  if (step != SQLITE_DONE) return Fail(error);
  return true;
}

bool SettingsFile::Create(const std::filesystem::path& file, std::string& error) {
  if (!Connect(file, true, error)) return false;
  writable_ = Configure(error) && Exec(kCreateTable, error);
  if (writable_) return true;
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
    Statement put = Prepare("INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)", error);
    Statement remove = Prepare("DELETE FROM settings WHERE key = ?1", error);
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
      if (sqlite3_step(statement) != SQLITE_DONE) ok = Fail(error);
    }
  }
  if (ok && Exec("COMMIT", error)) return true;
  std::string ignored;
  Exec("ROLLBACK", ignored);
  return false;
}

void SettingsFile::Close() {
  writable_ = false;
  if (db_ == nullptr) return;
  // Every statement is finalised by now, so the close (and its checkpoint
  // that folds the log back into the file) completes here.
  sqlite3_close(db_);
  db_ = nullptr;
}

}  // namespace engine
