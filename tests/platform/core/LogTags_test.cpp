// LogTags: rich-text tags as terminal colours, or stripped, with anything
// that is not one of the tags left as text.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/LogTags.h"
#include "support/LogCapture.h"

using engine::TerminalForm;

TEST(LogTags, TagsAreStrippedOffATerminalAndEverythingElseStays) {
  struct Case {
    std::string text, plain;
  };
  const Case cases[] = {
      {"<color=red>Hi</color>", "Hi"},
      {"<color=#00ff7f>go</color> on", "go on"},
      {"<b><i>x</i></b>", "x"},
      {"<size=20>big</size>", "big"},
      {"a < b and c > d", "a < b and c > d"},
      {"Can't load scene: <nope>", "Can't load scene: <nope>"},
      {"<color=nocolour>x</color>", "<color=nocolour>x"},  // an unknown colour is text; a stray close goes
      {"<color=#12345>x", "<color=#12345>x"},
      {"unclosed <b", "unclosed <b"},
  };
  for (const Case& c : cases) EXPECT_EQ(TerminalForm(c.text, false), c.plain) << c.text;
}

TEST(LogTags, ATerminalGetsColoursThatEndWithTheirTagsAndWithTheLine) {
  EXPECT_EQ(TerminalForm("<color=red>Hi</color>!", true), "\x1b[38;2;255;0;0mHi\x1b[39m!");
  // A nested colour gives the outer one back when it closes.
  EXPECT_EQ(TerminalForm("<color=red>a<color=#0000ff>b</color>c</color>", true),
            "\x1b[38;2;255;0;0ma\x1b[38;2;0;0;255mb\x1b[38;2;255;0;0mc\x1b[39m");
  EXPECT_EQ(TerminalForm("<b>bold</b> <i>it</i>", true), "\x1b[1mbold\x1b[22m \x1b[3mit\x1b[23m");
  // Left open, the line still ends plain so the next one is not tinted.
  EXPECT_EQ(TerminalForm("<b>open", true), "\x1b[1mopen\x1b[0m");
}

TEST(LogTags, TheLogFileGetsThePlainTextAndTheRecordTheTaggedOne) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / ("sr_logtags_" + std::to_string(::getpid()) + ".log");
  const sr_test::LogCapture logCapture;
  ASSERT_TRUE(engine::Debug::OpenFile(file));
  engine::Debug::Log("<color=lime>day 3</color> of <b>6</b>");
  engine::Debug::CloseFile();
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "INFO: day 3 of 6\n");
  EXPECT_TRUE(engine::Debug::Contains("<color=lime>day 3</color>", engine::LogLevel::Info));
  std::filesystem::remove(file);
}
