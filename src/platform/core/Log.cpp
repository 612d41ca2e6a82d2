#include "platform/core/Log.h"

#include <cstdio>

#include <unistd.h>

#include "platform/core/LogTags.h"

namespace engine {
namespace {
std::vector<LogLine>& Record() {
  static std::vector<LogLine> lines;
  return lines;
}
bool g_echo = true;
LogLevel g_min_echo = LogLevel::Info;
// The record is for tests and diagnosis; a run that logs forever must not
// grow without bound, so the oldest half goes once it is large.
constexpr size_t kMaxLines = 20000;

void Write(LogLevel level, const std::string& text) {
  auto& lines = Record();
  if (lines.size() >= kMaxLines) lines.erase(lines.begin(), lines.begin() + kMaxLines / 2);
  lines.push_back({level, text});
  if (g_echo && level >= g_min_echo) {
    const char* tag = level == LogLevel::Info ? "INFO" : level == LogLevel::Warning ? "WARNING" : "ERROR";
    // Rich-text tags become colours on a terminal and vanish in a pipe or file.
    static const bool terminal = isatty(fileno(stderr)) == 1;
    std::fprintf(stderr, "%s: %s\n", tag, TerminalForm(text, terminal).c_str());
  }
}
}  // namespace

void Debug::Log(const std::string& text) { Write(LogLevel::Info, text); }
void Debug::LogWarning(const std::string& text) { Write(LogLevel::Warning, text); }
void Debug::LogError(const std::string& text) { Write(LogLevel::Error, text); }
const std::vector<LogLine>& Debug::Lines() { return Record(); }
void Debug::ClearLines() { Record().clear(); }
void Debug::SetEcho(bool echo) { g_echo = echo; }
void Debug::SetMinimumEcho(LogLevel level) { g_min_echo = level; }
bool Debug::Contains(const std::string& part, LogLevel level) {
  for (const auto& line : Record())
    if (line.level == level && line.text.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace engine
