// sparkle-rooms: parses the command line and hands over to the application.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/Options.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const engine::ParseResult parsed = engine::ParseOptions(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "sparkle-rooms: %s\n", parsed.error.c_str());
    return 2;
  }
  return engine::RunApplication(parsed.options);
}
