// DataFolder: the default location follows the XDG rules, names from outside
// can never leave the folder, and whole files are written and read back
// without temporary files left behind.
#include "platform/storage/DataFolder.h"

#include <stdlib.h>

#include <chrono>
#include <optional>

#include "ScratchFolder.h"
#include "support/ScopedEnv.h"

using engine::DataFolder;
using engine::Debug;
using engine::LogLevel;

namespace {

// Checks where DataFolder puts its files, which names it accepts, and how it writes, reads and
// cleans up. DataFolder keeps one current folder behind static calls, so SetUp points it at a data
// folder inside the scratch folder before each test. Tests that call Init or Use again move it
// elsewhere. Results are checked twice, through DataFolder and directly on the disk, and failures
// also through the log lines.
class DataFolderTest : public ScratchFolder {
 protected:
  void SetUp() override {
    ScratchFolder::SetUp();
    // One level below the scratch folder, which leaves room beside it for plain files and for
    // folders that a test sets up itself.
    ASSERT_TRUE(DataFolder::Init(folder / "data"));
  }
};


TEST_F(DataFolderTest, DefaultFolderFollowsXdgThenHome) {
  {
    ScopedEnv data("XDG_DATA_HOME", "/xdg/data");
    ScopedEnv home("HOME", "/home/player");
    // An absolute XDG value wins even though HOME is set.
    EXPECT_EQ(DataFolder::DefaultFolder(), std::filesystem::path("/xdg/data/sparkle-rooms"));
  }
  {
    ScopedEnv data("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", "/home/player");
    EXPECT_EQ(DataFolder::DefaultFolder(), std::filesystem::path("/home/player/.local/share/sparkle-rooms"));
  }
  {
    // Relative and empty values are not valid XDG locations.
    ScopedEnv data("XDG_DATA_HOME", "relative/data");
    ScopedEnv home("HOME", "/home/player");
    EXPECT_EQ(DataFolder::DefaultFolder(), std::filesystem::path("/home/player/.local/share/sparkle-rooms"));
  }
  {
    ScopedEnv data("XDG_DATA_HOME", "");
    ScopedEnv home("HOME", nullptr);
    // With neither variable usable the result is an empty path, not one relative to the working
    // directory, so a caller has to test for it.
    EXPECT_TRUE(DataFolder::DefaultFolder().empty());
  }
}

TEST_F(DataFolderTest, InitCreatesTheFolderOrSaysWhyNot) {
  // None of the three levels exists yet, so Init has to create the parents too.
  const auto nested = folder / "a" / "b" / "c";
  ASSERT_TRUE(DataFolder::Init(nested));
  EXPECT_TRUE(std::filesystem::is_directory(nested));
  EXPECT_EQ(DataFolder::Folder(), nested);

  // A plain file in the place of a parent folder makes creation fail for any user, root included,
  // which permissions would not.
  WriteBytes(folder / "plain-file", "x");
  EXPECT_FALSE(DataFolder::Init(folder / "plain-file" / "sub"));
  EXPECT_TRUE(Debug::Contains("DataFolder: cannot create", LogLevel::Warning));
  // After a failed Init nothing may be written, not even into the nested folder accepted just
  // before.
  EXPECT_FALSE(DataFolder::WriteFile("x.json", "{}"));
}

TEST_F(DataFolderTest, UseSaysWhyAFolderCannotBeUsedAndLogsNothing) {
  // Drops what SetUp may have logged, so the check for no lines covers the calls to Use alone.
  Debug::ClearLines();
  WriteBytes(folder / "plain-file", "x");
  const struct {
    std::filesystem::path folder;
    const char* why;
  } unusable[] = {
      {"/proc/nope", "cannot create /proc/nope"},
      {"/proc", "cannot create a file in /proc"},  // a folder whose permissions let root "write"
      {folder / "plain-file", "is not a folder"},
      {folder / "plain-file" / "sub", "cannot create"},
  };
  for (const auto& bad : unusable) {
    SCOPED_TRACE(bad.folder.string());
    // Use returns the reason as text and an empty string for success. Just a part of it is
    // compared, as the rest can hold the scratch path.
    EXPECT_NE(DataFolder::Use(bad.folder).find(bad.why), std::string::npos);
  }
  EXPECT_TRUE(Debug::Lines().empty());
  EXPECT_EQ(DataFolder::Use(folder / "fine"), "");
  // Success also makes the folder current, so a write works with no call to Init.
  EXPECT_TRUE(DataFolder::WriteFile("x.json", "{}"));
}

TEST_F(DataFolderTest, OnlyPlainNamesArePaths) {
  EXPECT_EQ(DataFolder::Path("Kip_MoreApps.json"), folder / "data" / "Kip_MoreApps.json");
  EXPECT_EQ(DataFolder::Path("MoreAppIcon_0.png"), folder / "data" / "MoreAppIcon_0.png");
  // Two dots inside a name do not lead to a parent folder, so they are allowed.
  EXPECT_EQ(DataFolder::Path("a..b.png"), folder / "data" / "a..b.png");

  // The explicit length of 13 keeps the zero byte inside the string. A C file call would stop
  // there and see icon.png, so the check has to look at the whole string. Backslashes are refused
  // too, although on Linux they are ordinary characters in a name.
  const std::string refused[] = {
      "", ".", "..", "../settings.db", "../../etc/passwd", "/etc/passwd", "sub/file.png", "sub\\file.png",
      "..\\up", std::string("icon.png\0../x", 13), std::string(201, 'a'),
  };
  for (const auto& name : refused) {
    SCOPED_TRACE(name);
    // Cleared for each name, so that every refusal has to log its own line.
    Debug::ClearLines();
    EXPECT_FALSE(DataFolder::IsPlainName(name));
    EXPECT_TRUE(DataFolder::Path(name).empty());
    EXPECT_TRUE(Debug::Contains("DataFolder: refused file name", LogLevel::Error));
    // Write, read and exists are tried one by one, since each has to refuse the name for itself.
    EXPECT_FALSE(DataFolder::WriteFile(name, "escape"));
    EXPECT_FALSE(DataFolder::ReadFile(name).has_value());
    EXPECT_FALSE(DataFolder::Exists(name));
  }
  // Nothing was written anywhere near the folder.
  EXPECT_TRUE(std::filesystem::is_empty(folder / "data"));
  EXPECT_FALSE(std::filesystem::exists(folder / "escape"));
}

TEST_F(DataFolderTest, WholeFilesRoundTripAndReplace) {
  std::string png = "\x89PNG\r\n\x1a\n";
  // The explicit length keeps the leading zero bytes, which would otherwise end the literal at
  // once. Zero bytes in the data show that files are handled as bytes, not as C strings.
  png += std::string("\0\0\0\rIHDR", 8) + std::string(100000, '\x7f');
  EXPECT_FALSE(DataFolder::Exists("Kip_Cross_Promo_Image.png"));
  ASSERT_TRUE(DataFolder::WriteFile("Kip_Cross_Promo_Image.png", png));
  EXPECT_TRUE(DataFolder::Exists("Kip_Cross_Promo_Image.png"));
  EXPECT_EQ(DataFolder::ReadFile("Kip_Cross_Promo_Image.png"), png);

  // Far shorter than the first content: a write over the old file without replacing it would leave
  // the old tail behind.
  ASSERT_TRUE(DataFolder::WriteFile("Kip_Cross_Promo_Image.png", "short"));
  EXPECT_EQ(DataFolder::ReadFile("Kip_Cross_Promo_Image.png"), "short");
  ASSERT_TRUE(DataFolder::WriteFile("empty.json", ""));
  // An empty file reads as an empty string, which differs from the missing value returned when
  // there is no file.
  EXPECT_EQ(DataFolder::ReadFile("empty.json"), "");

  // Only the two files: no temporary file is left behind.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder / "data")) {
    ++files;
    EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
  }
  EXPECT_EQ(files, 2);
}

TEST_F(DataFolderTest, MissingOrUnwritableFilesFailWithALogLine) {
  EXPECT_FALSE(DataFolder::ReadFile("Kip_MoreApps.json").has_value());
  EXPECT_TRUE(Debug::Contains("DataFolder: no file", LogLevel::Warning));

  // A folder where the file should be cannot be replaced by a file.
  std::filesystem::create_directory(folder / "data" / "MoreAppIcon_3.png");
  // A folder of that name does not count as a file.
  EXPECT_FALSE(DataFolder::Exists("MoreAppIcon_3.png"));
  EXPECT_FALSE(DataFolder::ReadFile("MoreAppIcon_3.png").has_value());
  EXPECT_FALSE(DataFolder::WriteFile("MoreAppIcon_3.png", "bytes"));
  EXPECT_TRUE(Debug::Contains("DataFolder: cannot write", LogLevel::Error));
  // The failed write must also remove its own temporary file, leaving just the folder made above.
  for (const auto& entry : std::filesystem::directory_iterator(folder / "data"))
    EXPECT_EQ(entry.path().filename(), "MoreAppIcon_3.png");
}

}  // namespace

// A write killed between its temporary file and the rename leaves the
// temporary behind; the next start clears those of our own pattern once
// they are old enough not to be another copy's write in progress.
TEST_F(DataFolderTest, TemporariesOfKilledWritesAreClearedAtStart) {
  const auto data = folder / "data";
  // One hour stands for old enough to clear; the file written during the test is too young.
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  // A name is cleared when it has a leading dot, a name, .tmp- and exactly six letters or digits
  // at the end, and is old. The rows that stay each miss one or more of these.
  const struct {
    const char* name;
    bool old, cleared;
  } files[] = {
      {".MoreAppIcon_3.png.tmp-a1B2c3", true, true},
      {".Kip_MoreApps.json.tmp-ZZZZZZ", true, true},
      {".write-test.tmp-000000", true, true},
      {".Kip_Cross_Promo_Image.png.tmp-q9w8e7", false, false},  // written just now
      {"MoreAppIcon_3.png.tmp-a1B2c3", true, false},             // not hidden: not ours
      {".MoreAppIcon_3.png.tmp-a1B2", true, false},              // not six letters
      {".MoreAppIcon_3.png.tmp-a1B2c3.bak", true, false},
      {".tmp-abcdef", true, false},                               // no name before it
      {"MoreAppIcon_3.png", true, false},
  };
  for (const auto& f : files) {
    WriteBytes(data / f.name, "partial");
    // Set after the write, because writing renews the file's time.
    if (f.old) std::filesystem::last_write_time(data / f.name, old);
  }
  // Its name and age both fit the pattern, but it is a folder, and those are left alone.
  std::filesystem::create_directory(data / ".folder.tmp-abcdef");
  std::filesystem::last_write_time(data / ".folder.tmp-abcdef", old);

  Debug::ClearLines();
  // SetUp already ran Init on this folder, before the files existed; the clearing is part of each
  // Init, so a second call stands for the next start.
  ASSERT_TRUE(DataFolder::Init(data));
  for (const auto& f : files) EXPECT_EQ(std::filesystem::exists(data / f.name), !f.cleared) << f.name;
  EXPECT_TRUE(std::filesystem::is_directory(data / ".folder.tmp-abcdef"));
  // Three is the number of rows marked cleared, so a new row of that kind changes this text too.
  EXPECT_TRUE(Debug::Contains("DataFolder: removed 3 unfinished temporary files left by an earlier run", LogLevel::Info));
}
