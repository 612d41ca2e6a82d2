// The command line: every option's good and bad values, repeats, and the
// combinations that cannot work together.
#include "app/Options.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// The list holds only the arguments themselves, with no program name in front, so an empty list is
// a run without options.
ParseResult Parse(std::vector<std::string> args) { return ParseOptions(args); }
}  // namespace

TEST(Options, DefaultsAreAWindowedRunOfTheWholeGame) {
  const ParseResult r = Parse({});
  // An empty error means success. ASSERT rather than EXPECT stops here on a refusal, so no field
  // of a failed parse is judged.
  ASSERT_EQ(r.error, "");
  EXPECT_FALSE(r.options.headless);
  EXPECT_FALSE(r.options.fullscreen);
  EXPECT_EQ(r.options.width, 1280);
  EXPECT_EQ(r.options.height, 720);
  // Unset stays distinct from any number; an explicit 0 is refused in the table of bad values.
  EXPECT_FALSE(r.options.seconds.has_value());
  EXPECT_TRUE(r.options.screenshot.empty());
  EXPECT_TRUE(r.options.gallery.empty());
  EXPECT_TRUE(r.options.artDir.empty());
  // This default does not count as a given --scene: --room=3 alone parses, while --scene Map with
  // --room 2 is refused.
  EXPECT_EQ(r.options.scene, "Intro");
  EXPECT_FALSE(r.options.room.has_value());
}

TEST(Options, GoodValuesAreTaken) {
  // Both spellings are mixed on purpose, "--seconds 2.5" and "--room=3", and the upper-case .PNG
  // shows that the ending's case does not matter.
  const ParseResult r = Parse({"--seconds", "2.5", "--room=3", "--seed", "42", "--data-dir", "/tmp/x", "--fullscreen",
                               "--size", "1920x1080", "--screenshot", "shot.PNG", "--art-dir", "/tmp"});
  ASSERT_EQ(r.error, "");
  // The optionals are dereferenced unchecked here and below, which is valid only because the
  // ASSERT above has ruled out an error.
  EXPECT_DOUBLE_EQ(*r.options.seconds, 2.5);
  EXPECT_EQ(*r.options.room, 3);
  EXPECT_EQ(*r.options.seed, 42u);
  EXPECT_EQ(r.options.dataDir, "/tmp/x");
  EXPECT_TRUE(r.options.fullscreen);
  EXPECT_EQ(r.options.width, 1920);
  EXPECT_EQ(r.options.height, 1080);
  EXPECT_EQ(r.options.screenshot, "shot.PNG");
  EXPECT_EQ(r.options.artDir, "/tmp");
  // Parsed apart from the list above, since --gallery cannot go with --screenshot.
  EXPECT_EQ(Parse({"--gallery", "sheets", "--windowed"}).options.gallery, "sheets");
  EXPECT_EQ(Parse({"--memory-report", "memory.txt"}).options.memoryReport, "memory.txt");
  // Needs its own parse too: --size, --screenshot and --fullscreen each refuse --headless.
  EXPECT_TRUE(Parse({"--headless", "--seconds=300"}).options.headless);
  for (const char* scene : {"Intro", "Splash", "Home", "Map"}) EXPECT_EQ(Parse({"--scene", scene}).options.scene, scene);
}

TEST(Options, BadValuesAndCombinationsAreOneClearLine) {
  struct Case {
    std::vector<std::string> args;
    // Any part of the message will do, so a short fragment leaves the rest of the wording free.
    std::string says;
  };
  // Some rows guard against lenient number parsing: nan compares false with every bound, and
  // strtod would read 0x10 as 16. Rows that test a combination use values that are good alone, so
  // that the clash is what gets reported.
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--seconds"}, "--seconds needs a value"},
      {{"--seconds", "0"}, "--seconds needs a number of seconds above 0"},
      {{"--seconds", "nan"}, "--seconds needs"},
      {{"--seconds", "0x10"}, "--seconds needs a number of seconds above 0 and at most 86400, not '0x10'"},
      {{"--room", "9"}, "--room needs a room number from 1 to 8"},
      {{"--seed", "-1"}, "--seed needs a non-negative whole number"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--size", "1280"}, "--size needs WIDTHxHEIGHT"},
      {{"--size", "639x360"}, "--size needs WIDTHxHEIGHT"},
      {{"--size", "1280x720x3"}, "--size needs WIDTHxHEIGHT"},
      {{"--size", "8000x4000"}, "--size needs WIDTHxHEIGHT"},
      {{"--screenshot", "shot.jpg"}, "--screenshot needs a file name ending in .png"},
      {{"--screenshot", "dir/.png"}, "--screenshot needs a file name ending in .png"},
      {{"--gallery", ""}, "--gallery needs a folder"},
      {{"--art-dir", "/no/such/folder"}, "--art-dir needs an existing folder"},
      {{"--room", "1", "--room", "2"}, "--room is given more than once"},
      {{"--scene", "Room"}, "--scene needs Intro, Splash, Home or Map, not 'Room'"},
      {{"--scene", "home"}, "--scene needs Intro, Splash, Home or Map"},
      {{"--scene", "Map", "--room", "2"}, "--scene cannot go with --room"},
      {{"--autoplay", "--scene", "Home"}, "--autoplay cannot go with --scene"},
      {{"--headless", "--screenshot", "a.png"}, "--screenshot needs a window, so it cannot go with --headless"},
      {{"--gallery", "g", "--headless"}, "--gallery needs a window"},
      {{"--headless", "--size", "800x600"}, "--size needs a window"},
      {{"--headless", "--fullscreen"}, "--fullscreen needs a window"},
      {{"--fullscreen", "--windowed"}, "--fullscreen cannot go with --windowed"},
      {{"--gallery", "g", "--screenshot", "a.png"}, "--gallery cannot go with --screenshot"},
  };
  for (const Case& c : cases) {
    const ParseResult r = Parse(c.args);
    // Reading args[0] requires every row to have at least one argument.
    EXPECT_NE(r.error.find(c.says), std::string::npos) << "args[0] " << c.args[0] << " gave: " << r.error;
    EXPECT_EQ(r.error.find('\n'), std::string::npos);
  }
}

TEST(Options, HelpNamesEveryOption) {
  const std::string usage = UsageText();
  // Without this floor, an empty list of names would let the loop below pass having checked
  // nothing.
  ASSERT_GE(OptionNames().size(), 13u);
  // The two spaces before and one after match a flag at the head of its entry, not one mentioned
  // mid-sentence or a longer flag that starts alike.
  for (const std::string& flag : OptionNames()) EXPECT_NE(usage.find("  " + flag + " "), std::string::npos) << flag;
  EXPECT_NE(usage.find("SDL_VIDEODRIVER=offscreen"), std::string::npos);
}
