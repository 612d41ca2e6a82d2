// Options: the command line of sparkle-rooms, parsed and checked before
// anything starts. A bad value is one line on stderr and exit code 2.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Options {
  bool help = false;
  bool version = false;
  bool headless = false;
  std::optional<double> seconds;  // stop after this much game time
  std::optional<int> room;        // 1 to 8
  std::optional<uint64_t> seed;
  std::string dataDir;            // empty: the XDG data folder
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the command line was good
};

[[nodiscard]] ParseResult ParseOptions(const std::vector<std::string>& args);  // args without argv[0]
[[nodiscard]] std::string UsageText();

}  // namespace engine
