// Settings: values survive Close/Open, type changes and deletions reach the
// file, a failed save keeps memory, and every kind of bad file is moved aside
// while the game goes on from defaults with a store it can save again.
#include "platform/storage/Settings.h"

#include <sqlite3.h>

#include <climits>
#include <functional>

#include "ScratchFolder.h"

using engine::Debug;
using engine::LogLevel;
using engine::Settings;

namespace {

// Settings is reached through static calls, so the open store is state shared by every step of a
// test. Store() only builds a path and creates nothing.
class SettingsTest : public ScratchFolder {
 protected:
  std::filesystem::path Store() const { return folder / "settings.db"; }
  // A failed ASSERT_TRUE leaves only this helper, so the calling test is marked failed but runs on
  // to its reads.
  void Reopen() {
    Settings::Close();
    ASSERT_TRUE(Settings::Open(Store()));
  }
};

// Runs SQL on a file of our own making, to build stores this game never writes.
void MakeDatabase(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  // The handle belongs to this function, and the file must be closed again before Settings opens
  // it.
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* message = nullptr;
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
  // EXPECT rather than ASSERT, because an early return here would skip the free and the close
  // below. message stays null on success, and sqlite3_free accepts null.
  EXPECT_EQ(rc, SQLITE_OK) << (message ? message : "");
  sqlite3_free(message);
  sqlite3_close(db);
}

TEST_F(SettingsTest, ValuesSurviveCloseAndOpen) {
  // The explicit length keeps the NUL. Built from the literal alone, the string would end at "a".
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
  // The default 9 differs from the stored 0, so a lost key cannot pass for a saved zero. The
  // "fallback" for the empty string works the same way.
  EXPECT_EQ(Settings::GetInt("zero", 9), 0);
  EXPECT_EQ(Settings::GetInt("afterSave"), 5);
  EXPECT_EQ(Settings::GetString("VremeQuit"), "12/23/2026 10:45:33 AM");
  EXPECT_TRUE(Settings::HasKey("empty"));
  EXPECT_EQ(Settings::GetString("empty", "fallback"), "");
  EXPECT_EQ(Settings::GetString("looksLikeANumber"), "12");
  // The type is stored with the value: text "12" is not converted for GetInt, which answers with
  // the default.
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
  // A key holds one value of one type. Setting text on "a" hides its 5 from GetInt at once, before
  // any save.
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
  // Saved first, so the deletions below have to remove rows already in the file and not just
  // values waiting in memory.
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
  // x = 1 has not been saved yet. The last read expects 1 from the file, so switching stores must
  // write the old one out first.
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

  // A file of zero bytes counts as an empty SQLite database, so it opens as a good store and is
  // not moved aside.
  WriteBytes(Store(), "");
  ASSERT_TRUE(Settings::Open(Store()));
  Settings::SetInt("x", 4);
  Reopen();
  EXPECT_EQ(Settings::GetInt("x"), 4);
  EXPECT_FALSE(Debug::Contains("Settings:", LogLevel::Error));
}

TEST_F(SettingsTest, FailedSaveKeepsValuesAndRetries) {
  // The parent folder does not exist. Open still succeeds, since a missing file is an empty store,
  // and only the save finds that it cannot create one.
  const auto store = folder / "not-yet" / "settings.db";
  ASSERT_TRUE(Settings::Open(store));
  Settings::SetInt("LevelReward", 3);
  Settings::SetString("VremeQuit", "23.12.2026 10:45:33");
  EXPECT_FALSE(Settings::Save());
  EXPECT_TRUE(Debug::Contains("Settings: cannot save to", LogLevel::Error));
  EXPECT_EQ(Settings::GetInt("LevelReward"), 3);

  // Once the folder is there, the next save writes everything still pending.
  std::filesystem::create_directory(folder / "not-yet");
  // Nothing is set again in between, so this works only if the failed save left its changes marked
  // as unsaved.
  EXPECT_TRUE(Settings::Save());
  Settings::Close();
  ASSERT_TRUE(Settings::Open(store));
  EXPECT_EQ(Settings::GetInt("LevelReward"), 3);
  EXPECT_EQ(Settings::GetString("VremeQuit"), "23.12.2026 10:45:33");
}

struct BadStore {
  const char* name;
  std::function<void(const std::filesystem::path&)> make;
  bool keepsBytes;  // the moved-aside file is byte for byte the bad one
};

// Each value is 300 copies of one letter, cycling through the alphabet: key27 holds 'b', as 27 %
// 26 is 1. 200 keys give 60000 bytes of text, enough to spread over many 4096-byte pages. Close
// does the writing.
void WriteGoodStore(const std::filesystem::path& file, int keys) {
  ASSERT_TRUE(Settings::Open(file));
  for (int i = 0; i < keys; ++i) Settings::SetString("key" + std::to_string(i), std::string(300, 'a' + i % 26));
  Settings::Close();
}

// Opening with both in and out changes bytes in place. With out alone the stream would empty the
// file first.
void Overwrite(const std::filesystem::path& file, std::streamoff at, const std::string& bytes) {
  std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
  out.seekp(at);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

const BadStore kBadStores[] = {
    {"plain text", [](const auto& f) { std::ofstream(f) << "this is not a database\n"; }, true},
    {"magic then garbage",
     [](const auto& f) { std::ofstream(f, std::ios::binary) << std::string("SQLite format 3\0", 16) << std::string(4080, '\xAB'); },
     true},
    {"garbage header fields",
     [](const auto& f) {
       WriteGoodStore(f, 3);
       // Keeps the 16-byte signature and overwrites bytes 16 to 99, the rest of SQLite's 100-byte
       // header.
       Overwrite(f, 16, std::string(84, '\xFF'));
     },
     true},
    {"damaged inner page",
     [](const auto& f) {
       WriteGoodStore(f, 200);
       // Covers bytes 4104 to 8103, all within the second 4096-byte page. The header and first
       // page stay intact, so the damage shows only when reading goes further.
       Overwrite(f, 4096 + 8, std::string(4000, '\x5A'));
     },
     true},
    {"someone else's database", [](const auto& f) { MakeDatabase(f, "CREATE TABLE other (x INTEGER)"); }, true},
    {"settings table of another shape",
     [](const auto& f) { MakeDatabase(f, "CREATE TABLE settings (name TEXT, number INTEGER)"); }, true},
    {"value that is no int or text",
     [](const auto& f) {
       // The value column has no declared type, so 2.5 is kept as a real. One such row condemns
       // the whole store, including the good SoundOn row.
       MakeDatabase(f, "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value);"
                       "INSERT INTO settings VALUES ('SoundOn', 1), ('money', 2.5)");
     },
     true},
    {"int too large for the game",
     [](const auto& f) {
       // SQLite integers have 64 bits, so the row itself is valid, but 4000000000 is above INT_MAX
       // (2147483647). Cut to 32 bits it would read as -294967296.
       MakeDatabase(f, "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value);"
                       "INSERT INTO settings VALUES ('big', 4000000000)");
     },
     true},
    {"folder in place of the file", [](const auto& f) { std::filesystem::create_directory(f); }, false},
};

TEST_F(SettingsTest, BadStoresAreMovedAsideAndDefaultsUsed) {
  for (const auto& bad : kBadStores) {
    SCOPED_TRACE(bad.name);
    // Each case has its own file name, so the first free suffix is .corrupt-1 every time.
    const auto file = folder / (std::string(bad.name) + ".db");
    auto aside = file;
    aside += ".corrupt-1";
    bad.make(file);
    // Read before Open, which moves the file away. A folder has no bytes to compare.
    const std::string before = bad.keepsBytes ? ReadBytes(file) : "";
    Debug::ClearLines();

    // False reports that the stored values were not used. The store is open all the same, as the
    // set and save below show.
    EXPECT_FALSE(Settings::Open(file));
    EXPECT_TRUE(Debug::Contains("Settings: corrupt store moved aside to " + aside.string(), LogLevel::Error));
    EXPECT_TRUE(std::filesystem::exists(aside));
    if (bad.keepsBytes) {
      // Compared inside EXPECT_TRUE so that a failure does not print whole binary files.
      EXPECT_TRUE(ReadBytes(aside) == before) << "the moved-aside file was changed";
    }
    EXPECT_FALSE(Settings::HasKey("SoundOn"));
    EXPECT_EQ(Settings::GetInt("SoundOn", 1), 1);

    // The game carries on with a fresh store in the original place.
    Settings::SetInt("SoundOn", 0);
    EXPECT_TRUE(Settings::Save());
    Settings::Close();
    EXPECT_TRUE(Settings::Open(file));
    // The default is 1, so 0 can only come from the new file.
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
  // The number goes up while a name is taken, so a second bad store never replaces the first.
  first += ".corrupt-1";
  second += ".corrupt-2";
  EXPECT_EQ(ReadBytes(first), "first bad store");
  EXPECT_EQ(ReadBytes(second), "second bad store");
}

}  // namespace
