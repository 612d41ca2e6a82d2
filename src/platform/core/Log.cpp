// Log: the record, the optional file and the terminal echo. Depends on the
// C standard streams, isatty, LogText, LogFile and LogTags.
#include "platform/core/Log.h"

#include <unistd.h>

#include <cstdio>
#include <optional>

#include "platform/core/LogFile.h"
#include "platform/core/LogTags.h"
#include "platform/core/LogText.h"

namespace engine {
namespace {
std::vector<LogLine>& Record() {
  static std::vector<LogLine> lines;
  return lines;
}
bool g_echo = true;
LogLevel g_min_echo = LogLevel::Info;
LogFile& File() {
  static LogFile file;
  return file;
}
// The record is for tests and diagnosis; a run that logs forever must not
// grow without bound, so the oldest half goes once it is large.
constexpr size_t kMaxLines = 20000;

// The line last written out and how often it came again since. Repeats of
// it reach the file and the terminal as one line with their count once
// another line comes (or the file closes), so a fault met every frame costs
// two lines, not one per frame. The record keeps every line.
std::optional<LogLine> g_last;
size_t g_repeats = 0;

const char* Tag(LogLevel level) {
  return level == LogLevel::Info ? "INFO" : level == LogLevel::Warning ? "WARNING" : "ERROR";
}

void WriteToFile(const LogLine& line) {
  File().Write(std::string(Tag(line.level)) + ": " + TerminalForm(line.text, false));
}

void Echo(const LogLine& line) {
  if (!g_echo || line.level < g_min_echo) return;
  // Rich-text tags become colours on a terminal and vanish in a pipe.
  static const bool terminal = isatty(fileno(stderr)) == 1;
  std::fprintf(stderr, "%s: %s\n", Tag(line.level), TerminalForm(line.text, terminal).c_str());
}

void WriteOut(const LogLine& line) {
  WriteToFile(line);
  Echo(line);
}

// What stands for a line's repeats: the line once more when it came only
// twice (a note would be no shorter), else how often it came again.
LogLine RepeatsOf(const LogLine& line, size_t repeats) {
  if (repeats == 1) return line;
  return {line.level, "Log: the line above was repeated " + std::to_string(repeats) + " more times"};
}

// Writes the count of repeats of the last line, if it came again.
void WriteRepeats() {
  if (g_repeats == 0 || !g_last) return;
  WriteOut(RepeatsOf(*g_last, g_repeats));
  g_repeats = 0;
}

void Write(LogLevel level, const std::string& text) {
  auto& lines = Record();
  if (lines.size() >= kMaxLines) lines.erase(lines.begin(), lines.begin() + kMaxLines / 2);
  lines.push_back({level, SafeLogText(text)});
  const LogLine& line = lines.back();
  if (g_last && g_last->level == line.level && g_last->text == line.text) {
    ++g_repeats;
    return;
  }
  WriteRepeats();
  g_last = line;
  WriteOut(line);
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
  std::string error;
  if (!File().Open(file, error)) {
    LogWarning("Log: cannot write " + file.string() + " (" + error + "); the log is kept in memory only");
    return false;
  }
  // The lines so far as they would have been written, repeats folded.
  const LogLine* previous = nullptr;
  size_t repeats = 0;
  const auto flushRepeats = [&] {
    if (repeats == 0) return;
    WriteToFile(RepeatsOf(*previous, repeats));
    repeats = 0;
  };
  for (const LogLine& line : Record()) {
    if (previous != nullptr && previous->level == line.level && previous->text == line.text) {
      ++repeats;
      continue;
    }
    flushRepeats();
    WriteToFile(line);
    previous = &line;
  }
  flushRepeats();
  return true;
}

void Debug::CloseFile() {
  WriteRepeats();
  File().Close();
}

}  // namespace engine
