// Settings: values survive Close/Open, type changes and deletions reach the
// file, a failed save keeps memory, and every kind of damaged file is moved
// aside while the game goes on from defaults with a store it can save again.
// A busy or forbidden store is never moved, and a bad value costs one key.
#include "platform/storage/Settings.h"

#include <sqlite3.h>

#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <functional>

#include "ScratchFolder.h"

using engine::Debug;
using engine::LogLevel;
using engine::Settings;

namespace {

class SettingsTest : public ScratchFolder {
 protected:
  std::filesystem::path Store() const { return folder / "settings.db"; }
  void Reopen() {
    Settings::Close();
    ASSERT_TRUE(Settings::Open(Store()));
  }
};

// Runs SQL on a file of our own making, to build stores this game never writes.
void MakeDatabase(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* message = nullptr;
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
  EXPECT_EQ(rc, SQLITE_OK) << (message ? message : "");
  sqlite3_free(message);
  sqlite3_close(db);
}

TEST_F(SettingsTest, ValuesSurviveCloseAndOpen) {
  const std::string withNul("a\0b", 3);
  ASSERT_TRUE(Settings::Open(Store()));
  EXPECT_FALSE(Settings::HasKey("SoundOn"));
  Settings::SetInt("SoundOn", 1);
  Settings::SetInt("min", INT_MIN);
  Settings::SetInt("max", INT_MAX);
  Settings::SetInt("zero", 0);
  Settings::SetString("VremeQuit", "12/23/2026 10:45:33 AM");
  Settings::SetString("empty", "");
  Settings::SetString("looksLikeANumber", "12");
  Settings::SetString("unicode", "Čišćenje sobe ✨");
  Settings::SetString("nul", withNul);
  ASSERT_TRUE(Settings::Save());
  Settings::SetInt("afterSave", 5);  // Close saves what is left

  Reopen();
  EXPECT_EQ(Settings::GetInt("SoundOn"), 1);
  EXPECT_EQ(Settings::GetInt("min"), INT_MIN);
  EXPECT_EQ(Settings::GetInt("max"), INT_MAX);
  EXPECT_EQ(Settings::GetInt("zero", 9), 0);
  EXPECT_EQ(Settings::GetInt("afterSave"), 5);
  EXPECT_EQ(Settings::GetString("VremeQuit"), "12/23/2026 10:45:33 AM");
  EXPECT_TRUE(Settings::HasKey("empty"));
  EXPECT_EQ(Settings::GetString("empty", "fallback"), "");
  EXPECT_EQ(Settings::GetString("looksLikeANumber"), "12");
  EXPECT_EQ(Settings::GetInt("looksLikeANumber", -1), -1);
  EXPECT_EQ(Settings::GetString("unicode"), "Čišćenje sobe ✨");
  EXPECT_EQ(Settings::GetString("nul"), withNul);
  EXPECT_FALSE(Settings::HasKey("never"));
  EXPECT_EQ(Settings::GetInt("never", 42), 42);
  EXPECT_EQ(Settings::GetString("never", "x"), "x");
  EXPECT_FALSE(Debug::Contains("Settings:", LogLevel::Error));
}

TEST_F(SettingsTest, LastSetWinsAcrossTypes) {
  ASSERT_TRUE(Settings::Open(Store()));
  Settings::SetInt("a", 5);
  Settings::SetString("b", "text");
  ASSERT_TRUE(Settings::Save());
  Settings::SetString("a", "five");
  Settings::SetInt("b", 7);
  EXPECT_EQ(Settings::GetInt("a", -1), -1);
  EXPECT_EQ(Settings::GetString("b", "none"), "none");

  Reopen();
  EXPECT_EQ(Settings::GetString("a"), "five");
  EXPECT_EQ(Settings::GetInt("a", -1), -1);
  EXPECT_EQ(Settings::GetInt("b"), 7);
  EXPECT_EQ(Settings::GetString("b", "none"), "none");
}

TEST_F(SettingsTest, DeletionsReachTheFile) {
  ASSERT_TRUE(Settings::Open(Store()));
  Settings::SetInt("keep", 1);
  Settings::SetInt("drop", 2);
  Settings::SetString("dropText", "x");
  ASSERT_TRUE(Settings::Save());
  Settings::DeleteKey("drop");
  Settings::DeleteKey("dropText");
  Settings::DeleteKey("neverThere");
  EXPECT_FALSE(Settings::HasKey("drop"));

  Reopen();
  EXPECT_TRUE(Settings::HasKey("keep"));
  EXPECT_FALSE(Settings::HasKey("drop"));
  EXPECT_FALSE(Settings::HasKey("dropText"));

  // Deleted then set again before a save: the new value is what counts.
  Settings::DeleteAll();
  Settings::SetInt("fresh", 3);
  EXPECT_FALSE(Settings::HasKey("keep"));
  Reopen();
  EXPECT_FALSE(Settings::HasKey("keep"));
  EXPECT_EQ(Settings::GetInt("fresh"), 3);
}

TEST_F(SettingsTest, InMemoryStoreNeverTouchesTheFile) {
  ASSERT_TRUE(Settings::Open(Store()));
  Settings::SetInt("x", 1);
  Settings::OpenInMemory();
  EXPECT_FALSE(Settings::HasKey("x"));
  Settings::SetInt("x", 2);
  EXPECT_TRUE(Settings::Save());
  EXPECT_EQ(Settings::GetInt("x"), 2);
  Settings::Close();

  ASSERT_TRUE(Settings::Open(Store()));
  EXPECT_EQ(Settings::GetInt("x"), 1);
}

TEST_F(SettingsTest, MissingAndEmptyFilesAreEmptyStores) {
  ASSERT_TRUE(Settings::Open(Store()));
  EXPECT_FALSE(std::filesystem::exists(Store()));  // made by the first save
  Settings::Close();

  WriteBytes(Store(), "");
  ASSERT_TRUE(Settings::Open(Store()));
  Settings::SetInt("x", 4);
  Reopen();
  EXPECT_EQ(Settings::GetInt("x"), 4);
  EXPECT_FALSE(Debug::Contains("Settings:", LogLevel::Error));
}

TEST_F(SettingsTest, FailedSaveKeepsValuesAndRetries) {
  const auto store = folder / "not-yet" / "settings.db";
  ASSERT_TRUE(Settings::Open(store));
  Settings::SetInt("LevelReward", 3);
  Settings::SetString("VremeQuit", "23.12.2026 10:45:33");
  EXPECT_FALSE(Settings::Save());
  EXPECT_TRUE(Debug::Contains("Settings: cannot save to", LogLevel::Error));
  EXPECT_EQ(Settings::GetInt("LevelReward"), 3);

  // Once the folder is there, the next save writes everything still pending.
  std::filesystem::create_directory(folder / "not-yet");
  EXPECT_TRUE(Settings::Save());
  Settings::Close();
  ASSERT_TRUE(Settings::Open(store));
  EXPECT_EQ(Settings::GetInt("LevelReward"), 3);
  EXPECT_EQ(Settings::GetString("VremeQuit"), "23.12.2026 10:45:33");
}

// A browser copies its files on to lasting storage after each save.
TEST_F(SettingsTest, OnlySavesThatReachTheFileAreAnnounced) {
  static int announced;
  announced = 0;
  Settings::SetSavedListener([] { ++announced; });
  Settings::OpenInMemory();
  Settings::SetInt("Sound", 1);
  Settings::Save();
  EXPECT_EQ(announced, 0);

  ASSERT_TRUE(Settings::Open(folder / "not-yet" / "settings.db"));
  Settings::SetInt("Sound", 1);
  EXPECT_FALSE(Settings::Save());
  EXPECT_EQ(announced, 0);

  ASSERT_TRUE(Settings::Open(Store()));
  EXPECT_TRUE(Settings::Save());  // nothing pending: nothing written
  EXPECT_EQ(announced, 0);
  Settings::SetInt("Sound", 0);
  EXPECT_TRUE(Settings::Save());
  EXPECT_EQ(announced, 1);
  Settings::SetSavedListener(nullptr);
}

struct BadStore {
  const char* name;
  std::function<void(const std::filesystem::path&)> make;
};

void WriteGoodStore(const std::filesystem::path& file, int keys) {
  ASSERT_TRUE(Settings::Open(file));
  for (int i = 0; i < keys; ++i) Settings::SetString("key" + std::to_string(i), std::string(300, 'a' + i % 26));
  Settings::Close();
}

void Overwrite(const std::filesystem::path& file, std::streamoff at, const std::string& bytes) {
  std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
  out.seekp(at);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

const BadStore kBadStores[] = {
    {"plain text", [](const auto& f) { std::ofstream(f) << "this is not a database\n"; }},
    {"magic then garbage",
     [](const auto& f) { std::ofstream(f, std::ios::binary) << std::string("SQLite format 3\0", 16) << std::string(4080, '\xAB'); }},
    {"garbage header fields",
     [](const auto& f) {
       WriteGoodStore(f, 3);
       Overwrite(f, 16, std::string(84, '\xFF'));
     }},
    {"damaged inner page",
     [](const auto& f) {
       WriteGoodStore(f, 200);
       Overwrite(f, 4096 + 8, std::string(4000, '\x5A'));
     }},
    {"someone else's database", [](const auto& f) { MakeDatabase(f, "CREATE TABLE other (x INTEGER)"); }},
    {"settings table of another shape",
     [](const auto& f) { MakeDatabase(f, "CREATE TABLE settings (name TEXT, number INTEGER)"); }},
};

TEST_F(SettingsTest, BadStoresAreMovedAsideAndDefaultsUsed) {
  for (const auto& bad : kBadStores) {
    SCOPED_TRACE(bad.name);
    const auto file = folder / (std::string(bad.name) + ".db");
    auto aside = file;
    aside += ".corrupt-1";
    bad.make(file);
    const std::string before = ReadBytes(file);
    Debug::ClearLines();

    EXPECT_FALSE(Settings::Open(file));
    EXPECT_TRUE(Debug::Contains("Settings: corrupt store moved aside to " + aside.string(), LogLevel::Error));
    EXPECT_TRUE(std::filesystem::exists(aside));
    EXPECT_TRUE(ReadBytes(aside) == before) << "the moved-aside file was changed";
    EXPECT_FALSE(Settings::HasKey("SoundOn"));
    EXPECT_EQ(Settings::GetInt("SoundOn", 1), 1);

    // The game carries on with a fresh store in the original place.
    Settings::SetInt("SoundOn", 0);
    EXPECT_TRUE(Settings::Save());
    Settings::Close();
    EXPECT_TRUE(Settings::Open(file));
    EXPECT_EQ(Settings::GetInt("SoundOn", 1), 0);
    Settings::Close();
  }
}

TEST_F(SettingsTest, EachBadStoreGetsItsOwnName) {
  WriteBytes(Store(), "first bad store");
  EXPECT_FALSE(Settings::Open(Store()));
  Settings::Close();  // nothing changed, so nothing is written
  WriteBytes(Store(), "second bad store");
  EXPECT_FALSE(Settings::Open(Store()));

  auto first = Store(), second = Store();
  first += ".corrupt-1";
  second += ".corrupt-2";
  EXPECT_EQ(ReadBytes(first), "first bad store");
  EXPECT_EQ(ReadBytes(second), "second bad store");
}

}  // namespace

namespace {

// A store in the rollback-journal mode other SQLite programs use, holding
// the player's progress, so that a second connection can lock out readers.
void WriteProgress(const std::filesystem::path& file) {
  MakeDatabase(file, "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value);"
                     "INSERT INTO settings VALUES ('LastLevel', 5), ('TUTORIAL', 1)");
}

// Another program's connection that takes a lock on the store.
class Holder {
 public:
  Holder(const std::filesystem::path& file, const char* begin) {
    EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db_, begin, nullptr, nullptr, nullptr), SQLITE_OK);
  }
  ~Holder() {
    sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
  }
  Holder(const Holder&) = delete;
  Holder& operator=(const Holder&) = delete;

 private:
  sqlite3* db_ = nullptr;
};

// Runs body in a child process as an ordinary user (root, who may write any
// file, is made nobody first); the child's exit code is body's result, or
// -1 when it did not end normally.
int ExitCodeAsOrdinaryUser(const std::function<int()>& body) {
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    if (geteuid() == 0 && setuid(65534) != 0) _exit(10);
    _exit(body());
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

bool NothingMovedAside(const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().string().find(".corrupt-") != std::string::npos) return false;
  return true;
}

}  // namespace

// Locked beyond the wait: for reading, this run goes without the store; for
// writing only, it runs on what it read. Either way nothing on disk changes.
TEST_F(SettingsTest, ALockedStoreIsLeftAloneAndItsProgressKept) {
  const struct {
    const char* lock;
    int lastLevelThisRun;
    const char* line;
  } cases[] = {
      {"BEGIN EXCLUSIVE", 1, "is in use by another program ("},
      {"BEGIN IMMEDIATE", 5, "is in use by another program and was only read"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lock);
    WriteProgress(Store());
    const std::string before = ReadBytes(Store());
    Debug::ClearLines();
    {
      Holder holder(Store(), c.lock);
      EXPECT_FALSE(Settings::Open(Store()));
      EXPECT_TRUE(Debug::Contains(c.line, LogLevel::Warning));
      EXPECT_EQ(Settings::GetInt("LastLevel", 1), c.lastLevelThisRun);
      Settings::SetInt("LastLevel", 2);
      EXPECT_TRUE(Settings::Save());  // nothing to wait for: this run does not write
      Settings::Close();
    }
    EXPECT_FALSE(Debug::Contains("moved aside", LogLevel::Error));
    EXPECT_TRUE(NothingMovedAside(folder));
    EXPECT_TRUE(ReadBytes(Store()) == before) << "the locked store was changed";
    ASSERT_TRUE(Settings::Open(Store()));
    EXPECT_EQ(Settings::GetInt("LastLevel"), 5);
    Settings::Close();
    std::filesystem::remove(Store());
  }
}

// Another copy of the game holds the store for a moment: it is waited for.
TEST_F(SettingsTest, AStoreLockedForAMomentIsWaitedFor) {
  WriteProgress(Store());
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    sqlite3* db = nullptr;
    sqlite3_open(Store().c_str(), &db);
    const bool locked = sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
    const char signal = locked ? 'y' : 'n';
    if (write(ready[1], &signal, 1) != 1) _exit(1);
    usleep(400 * 1000);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    _exit(0);
  }
  char signal = 0;
  ASSERT_EQ(read(ready[0], &signal, 1), 1);
  ASSERT_EQ(signal, 'y');
  EXPECT_TRUE(Settings::Open(Store()));
  EXPECT_EQ(Settings::GetInt("LastLevel"), 5);
  Settings::SetInt("LastLevel", 6);
  EXPECT_TRUE(Settings::Save());
  int status = 0;
  waitpid(child, &status, 0);
  close(ready[0]);
  close(ready[1]);
  Settings::Close();
  ASSERT_TRUE(Settings::Open(Store()));
  EXPECT_EQ(Settings::GetInt("LastLevel"), 6);
}

// A store the file system will not let us open (here: another user's
// file, or a folder in its place) is one error line and stays where it is.
TEST_F(SettingsTest, AForbiddenStoreIsOneErrorLineAndNothingMoves) {
  WriteProgress(Store());
  std::filesystem::permissions(folder, std::filesystem::perms::all);
  std::filesystem::permissions(Store(), std::filesystem::perms::none);
  EXPECT_EQ(ExitCodeAsOrdinaryUser([&] {
              Debug::ClearLines();
              if (Settings::Open(Store())) return 11;
              if (Debug::Lines().size() != 1 || !Debug::Contains("cannot be opened", LogLevel::Error)) return 12;
              if (Debug::Contains("moved aside", LogLevel::Error)) return 13;
              Settings::SetInt("LastLevel", 1);
              Settings::Close();
              return 0;
            }),
            0);
  EXPECT_TRUE(NothingMovedAside(folder));
  std::filesystem::permissions(Store(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  ASSERT_TRUE(Settings::Open(Store()));
  EXPECT_EQ(Settings::GetInt("LastLevel"), 5);
  Settings::Close();

  const auto folderInPlace = folder / "folder.db";
  std::filesystem::create_directory(folderInPlace);
  Debug::ClearLines();
  EXPECT_FALSE(Settings::Open(folderInPlace));
  EXPECT_EQ(Debug::Lines().size(), 1u);
  EXPECT_TRUE(Debug::Contains("cannot be opened", LogLevel::Error));
  EXPECT_TRUE(std::filesystem::is_directory(folderInPlace));
  EXPECT_TRUE(NothingMovedAside(folder));
}

// Values the game cannot hold cost only their own keys, each with a warning.
TEST_F(SettingsTest, ABadValueIsThatKeysDefaultAndTheOthersAreKept) {
  MakeDatabase(Store(), "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value);"
                        "INSERT INTO settings VALUES ('LastLevel', 5), ('TUTORIAL', 1), ('VremeQuit', 'then'),"
                        "('money', 2.5), ('nothing', NULL), ('picture', x'00ff'), ('big', 4000000000),"
                        "('small', -4000000000), (x'6b6579', 'a blob as key')");
  EXPECT_TRUE(Settings::Open(Store()));
  EXPECT_EQ(Settings::GetInt("LastLevel"), 5);
  EXPECT_EQ(Settings::GetInt("TUTORIAL"), 1);
  EXPECT_EQ(Settings::GetString("VremeQuit"), "then");
  const struct {
    const char* key;
    const char* said;
  } bad[] = {
      {"money", "\"money\" holds a REAL"},
      {"nothing", "\"nothing\" holds NULL"},
      {"picture", "\"picture\" holds a BLOB"},
      {"big", "\"big\" holds a number beyond 32 bits"},
      {"small", "\"small\" holds a number beyond 32 bits"},
      {"key", "a key that is not a text (\"key\")"},
  };
  for (const auto& b : bad) {
    SCOPED_TRACE(b.key);
    EXPECT_FALSE(Settings::HasKey(b.key));
    EXPECT_EQ(Settings::GetInt(b.key, 3), 3);
    EXPECT_TRUE(Debug::Contains(b.said, LogLevel::Warning));
  }
  EXPECT_FALSE(Debug::Contains("Settings:", LogLevel::Error));
  EXPECT_TRUE(NothingMovedAside(folder));

  // The game's own value replaces a bad one for good.
  Settings::SetInt("money", 10);
  Reopen();
  EXPECT_EQ(Settings::GetInt("money"), 10);
  EXPECT_EQ(Settings::GetInt("LastLevel"), 5);
}

TEST_F(SettingsTest, ATextReadAsANumberWarnsOnceAndGivesTheFallback) {
  MakeDatabase(Store(), "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value);"
                        "INSERT INTO settings VALUES ('LevelReward', 'three')");
  ASSERT_TRUE(Settings::Open(Store()));
  EXPECT_EQ(Settings::GetInt("LevelReward", 0), 0);
  EXPECT_EQ(Settings::GetInt("LevelReward", 0), 0);
  int warnings = 0;
  for (const auto& line : Debug::Lines())
    warnings += line.level == LogLevel::Warning &&
                line.text.find("\"LevelReward\" holds the text \"three\", not a number") != std::string::npos;
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(Settings::GetString("LevelReward"), "three");  // still there for whoever reads it as a text
}

// A store the player may read but not write (mode 0444, opened as an
// ordinary user: root is made nobody for it) is found out at open, with one
// warning; the run plays on what it read and its saves are quiet.
TEST_F(SettingsTest, AReadOnlyStoreIsOneWarningAtOpenAndQuietSaves) {
  WriteProgress(Store());
  const std::string before = ReadBytes(Store());
  std::filesystem::permissions(folder, std::filesystem::perms::all);
  std::filesystem::permissions(Store(), std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                            std::filesystem::perms::others_read);
  EXPECT_EQ(ExitCodeAsOrdinaryUser([&] {
              Debug::ClearLines();
              if (Settings::Open(Store())) return 11;
              if (Debug::Lines().size() != 2 ||  // the values read, then the warning
                  !Debug::Contains("can be read but not written (the file is read-only)", LogLevel::Warning))
                return 12;
              if (Settings::GetInt("LastLevel") != 5) return 13;
              Settings::SetInt("LastLevel", 6);
              if (!Settings::Save()) return 14;
              Settings::SetInt("TUTORIAL", 0);
              Settings::Close();
              return Debug::Lines().size() == 2 ? 0 : 15;  // the saves said nothing
            }),
            0);
  EXPECT_TRUE(ReadBytes(Store()) == before) << "the read-only store was changed";
  EXPECT_TRUE(NothingMovedAside(folder));
}

// Columns another version or a tool added are left alone; the progress in
// key and value is read and saved as ever. Only a column that would make
// every save fail (it needs a value and has no default) makes the run
// read-only.
TEST_F(SettingsTest, ExtraColumnsAreLeftAloneAndTheProgressKept) {
  const struct {
    const char* table;
    bool writable;
  } cases[] = {
      {"CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value, changed INTEGER)", true},
      {"CREATE TABLE settings (note TEXT DEFAULT 'x' NOT NULL, key TEXT PRIMARY KEY NOT NULL, value)", true},
      {"CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value, owner TEXT NOT NULL)", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table);
    const std::string fill = c.writable ? "INSERT INTO settings (key, value) VALUES ('LastLevel', 5), ('TUTORIAL', 1)"
                                        : "INSERT INTO settings VALUES ('LastLevel', 5, 'me'), ('TUTORIAL', 1, 'me')";
    MakeDatabase(Store(), (std::string(c.table) + ";" + fill).c_str());
    Debug::ClearLines();
    EXPECT_EQ(Settings::Open(Store()), c.writable);
    EXPECT_EQ(Settings::GetInt("LastLevel"), 5);
    EXPECT_EQ(Settings::GetInt("TUTORIAL"), 1);
    EXPECT_FALSE(Debug::Contains("Settings:", LogLevel::Error));
    EXPECT_EQ(Debug::Contains("can be read but not written (its column owner needs a value", LogLevel::Warning),
              !c.writable);
    Settings::SetInt("LastLevel", 6);
    EXPECT_TRUE(Settings::Save());
    Settings::Close();
    EXPECT_TRUE(NothingMovedAside(folder));
    EXPECT_FALSE(Debug::Contains("Settings:", LogLevel::Error));
    Settings::Open(Store());
    EXPECT_EQ(Settings::GetInt("LastLevel"), c.writable ? 6 : 5);
    Settings::Close();
    std::filesystem::remove(Store());
  }
}
