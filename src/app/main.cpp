// sparkle-rooms: parses the command line, hands the game's start to the
// application as its entry and runs it.
#include <cstdio>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/GameEntry.h"
#include "app/Options.h"
#include "app/SparkleRoomsEntry.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const engine::ParseResult parsed = engine::ParseOptions(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "sparkle-rooms: %s\n", parsed.error.c_str());
    return 2;
  }
  engine::SetGameEntry(SparkleRoomsEntry());
  return engine::RunApplication(parsed.options);
}
