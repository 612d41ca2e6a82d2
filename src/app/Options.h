// Options: the command line of sparkle-rooms, parsed and checked before
// anything starts, including combinations that cannot work together. A bad
// value is one line on stderr and exit code 2.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/TestAdMode.h"
#include "platform/backend/RendererChoice.h"

namespace engine {

struct Options {
  bool help = false;
  bool version = false;
  bool headless = false;
  bool verbose = false;           // the terminal shows the whole log, not only warnings and errors
  std::optional<double> seconds;  // stop after this much game time
  std::optional<int> room;        // 1 to 8: a shortcut straight into that room
  std::string scene = "Intro";    // where a start without --room opens: Intro, Splash, Home or Map
  std::optional<uint64_t> seed;
  std::string dataDir;            // empty: the XDG data folder; a named one must be usable
  bool fullscreen = false;        // --fullscreen; --windowed is the default
  int width = 1280, height = 720; // window size in points (--size WxH)
  std::filesystem::path screenshot;  // write the frame at the --seconds mark as PNG and exit
  std::filesystem::path gallery;     // write the art contact sheets into this folder and exit
  std::filesystem::path memoryReport;  // at exit, write what the art textures held into this file
  std::filesystem::path renderSounds;  // write every sound as a WAV file into this folder, print their table, exit
  std::filesystem::path artDir;      // empty: the art folder found next to the program
  ads::TestAdMode ads = ads::TestAdMode::Fill;  // how the local test ad network behaves (--ads)
  bool autoplay = false;             // the bot plays rooms 1 to 8 from a fresh (or a new, empty named) data folder
  bool autoplayTaps = false;         // --autoplay-taps: the bot moves things by tap to place (implies autoplay)
  std::string promoUrl;              // --promo-url: the promotion server for this run ("" : the settings)
  bool fps = false;                  // show the frame rate from the start (F3 switches it)
  RendererChoice renderer = RendererChoice::Automatic;  // --renderer auto|gpu|software
  struct MonkeyRun {
    uint64_t seed = 0;
    int events = 0;
  };
  std::optional<MonkeyRun> monkey;   // --monkey SEED EVENTS: random input from the intro on

  static constexpr double kDefaultHeadlessSeconds = 5;  // headless runs end on their own
  static constexpr double kDefaultScreenshotSeconds = 1;
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the command line was good
};

[[nodiscard]] ParseResult ParseOptions(const std::vector<std::string>& args);  // args without argv[0]
[[nodiscard]] std::string UsageText();
[[nodiscard]] std::vector<std::string> OptionNames();  // every option ParseOptions knows, "--help" ...

}  // namespace engine
