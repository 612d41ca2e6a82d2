// Log: the engine's one log, with information, warning and error levels.
// Lines go to stderr (unless muted) and to an in-memory record that tests can
// read and clear. Game code writes the fixed texts its rules quote. The
// stderr echo shows rich-text tags (LogTags) as colours on a terminal and
// strips them elsewhere; the record keeps the text as it was logged.
#pragma once
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Debug {
 public:
  static void Log(const std::string& text);         // information line
  static void LogWarning(const std::string& text);  // warning line
  static void LogError(const std::string& text);    // error line

  static const std::vector<LogLine>& Lines();       // every line since the last ClearLines
  static void ClearLines();                          // forget the recorded lines
  static bool Contains(const std::string& part, LogLevel level);  // some line of that level holds part
  static void SetEcho(bool echo);                    // echo to stderr (default on; tests mute it)
  static void SetMinimumEcho(LogLevel level);        // echo only lines at or above level
};

}  // namespace engine
