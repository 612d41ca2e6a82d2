// Log: the record, the optional file and the terminal echo. Depends on the
// C standard streams, isatty and LogTags.
#include "platform/core/Log.h"

#include <unistd.h>

#include <cstdio>

#include "platform/core/LogTags.h"

namespace engine {
namespace {
std::vector<LogLine>& Record() {
  static std::vector<LogLine> lines;
  return lines;
}
bool g_echo = true;
LogLevel g_min_echo = LogLevel::Info;
std::FILE* g_file = nullptr;
// The record is for tests and diagnosis; a run that logs forever must not
// grow without bound, so the oldest half goes once it is large.
constexpr size_t kMaxLines = 20000;

const char* Tag(LogLevel level) {
  return level == LogLevel::Info ? "INFO" : level == LogLevel::Warning ? "WARNING" : "ERROR";
}

void WriteToFile(const LogLine& line) {
  std::fprintf(g_file, "%s: %s\n", Tag(line.level), TerminalForm(line.text, false).c_str());
  // Flushed per line, so the file holds the last words of a run that crashes.
  std::fflush(g_file);
}

void Write(LogLevel level, const std::string& text) {
  auto& lines = Record();
  if (lines.size() >= kMaxLines) lines.erase(lines.begin(), lines.begin() + kMaxLines / 2);
  lines.push_back({level, text});
  if (g_file != nullptr) WriteToFile(lines.back());
  if (g_echo && level >= g_min_echo) {
    // Rich-text tags become colours on a terminal and vanish in a pipe.
    static const bool terminal = isatty(fileno(stderr)) == 1;
    std::fprintf(stderr, "%s: %s\n", Tag(level), TerminalForm(text, terminal).c_str());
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

bool Debug::OpenFile(const std::filesystem::path& file) {
  CloseFile();
  g_file = std::fopen(file.c_str(), "w");
  if (g_file == nullptr) {
    LogWarning("Log: cannot write " + file.string() + "; the log is kept in memory only");
    return false;
  }
  for (const LogLine& line : Record()) WriteToFile(line);
  return true;
}

void Debug::CloseFile() {
  if (g_file == nullptr) return;
  std::fclose(g_file);
  g_file = nullptr;
}

}  // namespace engine
