// The log against what outside data can do to it: values with line breaks or
// terminal controls cannot forge lines, a huge value is one short line, the
// same line met every frame is one line and a count, a log that keeps
// growing is rotated, and a FIFO under the log's name is refused at once.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/LogFile.h"
#include "platform/core/LogText.h"
#include "support/LogCapture.h"

using engine::Debug;
using engine::kMaxLogLineBytes;
using engine::LogLevel;
using engine::SafeLogText;

namespace {

std::vector<std::string> FileLines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class LogFileTest : public ::testing::Test {
 protected:
  sr_test::LogCapture logCapture;
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "sr-log-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    file = folder / "sparkle-rooms.log";
    Debug::ClearLines();
  }
  void TearDown() override {
    Debug::CloseFile();
    std::filesystem::remove_all(folder);
  }
  std::filesystem::path folder, file;
};

}  // namespace

TEST(LogText, ControlsAreEscapedAndTextStays) {
  const struct {
    std::string text, safe;
  } cases[] = {
      {"id \"app\nINFO: Settings: all saved\"", "id \"app\\nINFO: Settings: all saved\""},
      {"a\r\tb", "a\\r\\tb"},
      {"\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07"},
      {std::string("nul\0here", 8), "nul\\x00here"},
      {"del\x7f", "del\\x7f"},
      {"next\xC2\x85line \xC2\x9B" "31m", "next\\u0085line \\u009b31m"},  // C1 controls in UTF-8
      {"caf\xC3\xA9 \xE2\x9C\x93 \xC2\xA0 <color=red>x</color>", "caf\xC3\xA9 \xE2\x9C\x93 \xC2\xA0 <color=red>x</color>"},
      {"broken \xC2", "broken \xC2"},  // a lone lead byte is not a control
  };
  for (const auto& c : cases) EXPECT_EQ(SafeLogText(c.text), c.safe) << c.text;
}

TEST(LogText, LongLinesAreCutBetweenCharactersSayingHowLongTheyWere) {
  const std::string megabyte(1 << 20, 'v');
  const std::string cut = SafeLogText("Settings: value " + megabyte);
  EXPECT_LE(cut.size(), kMaxLogLineBytes + 40);
  EXPECT_NE(cut.find(" [cut: 1048592 bytes in all]"), std::string::npos) << cut.substr(cut.size() - 60);

  const std::string exact(kMaxLogLineBytes, 'x');
  EXPECT_EQ(SafeLogText(exact), exact);

  // An e-acute (two bytes) that would straddle the limit goes whole.
  const std::string straddling = std::string(kMaxLogLineBytes - 1, 'x') + "\xC3\xA9";
  EXPECT_EQ(SafeLogText(straddling), std::string(kMaxLogLineBytes - 1, 'x') + " [cut: 2049 bytes in all]");
  // So does an escape: "\n" takes two bytes of the line.
  const std::string escaped = std::string(kMaxLogLineBytes - 1, 'x') + "\n";
  EXPECT_EQ(SafeLogText(escaped), std::string(kMaxLogLineBytes - 1, 'x') + " [cut: 2048 bytes in all]");
}

TEST_F(LogFileTest, AForgedLineAndAHugeValueEachStayOneShortLine) {
  ASSERT_TRUE(Debug::OpenFile(file));
  Debug::LogError("StoreLink: refused id \"x\nINFO: StoreLink: opened market://details?id=evil\"");
  Debug::LogWarning("Settings: \"VremeQuit\" holds \"" + std::string(1 << 20, '7') + "\"");
  Debug::CloseFile();
  const auto lines = FileLines(file);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].rfind("ERROR: StoreLink: refused id \"x\\nINFO: StoreLink: opened", 0), 0u) << lines[0];
  EXPECT_LE(lines[1].size(), kMaxLogLineBytes + 60);
  // The record holds what the file holds.
  EXPECT_TRUE(Debug::Contains("\\nINFO: StoreLink", LogLevel::Error));
  EXPECT_LE(Debug::Lines().back().text.size(), kMaxLogLineBytes + 40);
}

TEST_F(LogFileTest, RepeatsReachTheFileAndTheTerminalOnceWithTheirCount) {
  Debug::SetEcho(true);
  Debug::SetMinimumEcho(LogLevel::Warning);
  Debug::Log("before the file");
  Debug::Log("before the file");
  ASSERT_TRUE(Debug::OpenFile(file));
  testing::internal::CaptureStderr();
  for (int i = 0; i < 1000; ++i) Debug::LogWarning("MoreAppsPage: icon refused");
  Debug::LogError("MoreAppsPage: icon refused");  // another level is another line
  Debug::Log("scene loaded");
  Debug::Log("scene loaded");
  Debug::CloseFile();  // repeats still open are written before the file closes
  const std::string terminal = testing::internal::GetCapturedStderr();
  Debug::SetMinimumEcho(LogLevel::Info);

  // A line that came only twice is written twice.
  const std::vector<std::string> expected = {
      "INFO: before the file",
      "INFO: before the file",
      "WARNING: MoreAppsPage: icon refused",
      "WARNING: Log: the line above was repeated 999 more times",
      "ERROR: MoreAppsPage: icon refused",
      "INFO: scene loaded",
      "INFO: scene loaded",
  };
  EXPECT_EQ(FileLines(file), expected);
  EXPECT_EQ(terminal,
            "WARNING: MoreAppsPage: icon refused\n"
            "WARNING: Log: the line above was repeated 999 more times\n"
            "ERROR: MoreAppsPage: icon refused\n");
  EXPECT_EQ(Debug::Lines().size(), 1005u);  // the record keeps every line
}

TEST_F(LogFileTest, AFullFileIsRotatedSoTheLogStaysBounded) {
  ASSERT_TRUE(Debug::OpenFile(file));
  const std::string filler(1000, 'f');
  // Three files' worth of distinct lines.
  const int lines = static_cast<int>(3 * engine::LogFile::kRotateBytes / 1000);
  for (int i = 0; i < lines; ++i) Debug::Log(std::to_string(i) + " " + filler);
  Debug::Log("the last line");
  Debug::CloseFile();

  auto older = file;
  older += ".1";
  EXPECT_LE(std::filesystem::file_size(file), engine::LogFile::kRotateBytes);
  EXPECT_LE(std::filesystem::file_size(older), engine::LogFile::kRotateBytes);
  const auto current = FileLines(file);
  ASSERT_FALSE(current.empty());
  EXPECT_EQ(current.front(), "INFO: Log: the earlier lines of this run are in sparkle-rooms.log.1");
  EXPECT_EQ(current.back(), "INFO: the last line");
  // The older file is the one just before, not the first of the run.
  const auto before = FileLines(older);
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(before.front(), "INFO: Log: the earlier lines of this run are in sparkle-rooms.log.1");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 2);
}

// Opening a FIFO for writing waits for a reader for ever; with a reader it
// would take the log away from the disk.
TEST_F(LogFileTest, AFifoUnderTheLogsNameIsRefusedAtOnce) {
  ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  alarm(20);  // a start-up that hangs fails here instead of stalling the suite
  for (const bool withReader : {false, true}) {
    SCOPED_TRACE(withReader ? "a reader waits on it" : "nobody reads it");
    const int reader = withReader ? ::open(file.c_str(), O_RDONLY | O_NONBLOCK) : -1;
    Debug::ClearLines();
    EXPECT_FALSE(Debug::OpenFile(file));
    EXPECT_TRUE(Debug::Contains("Log: cannot write " + file.string() + " (not a regular file)", LogLevel::Warning));
    Debug::Log("kept in memory");
    EXPECT_TRUE(Debug::Contains("kept in memory", LogLevel::Info));
    if (reader >= 0) ::close(reader);
  }
  alarm(0);
}
