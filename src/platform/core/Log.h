// Log: the engine's one log, with information, warning and error levels.
// Every line goes to an in-memory record that tests can read and clear, and
// to the log file once one is open. The terminal (stderr) is for the player:
// it shows only lines at or above the echo level, so a normal start stays
// quiet while a --verbose run shows everything. Rich-text tags in a line
// (LogTags) show as colours on a terminal and are stripped in a pipe and in
// the file; the record keeps the line with its tags. Lines carry values from
// outside, so each is made safe first (LogText: controls escaped, long lines
// cut), the same line repeated reaches the file and the terminal once with a
// count, and the file is rotated when large (LogFile). Game code writes the
// fixed texts its rules quote.
#pragma once
#include <filesystem>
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
  static void SetMinimumEcho(LogLevel level);        // echo only lines at or above level (default Info)

  // Starts the log file afresh with the lines recorded so far, then appends
  // every new line; false when it cannot be written or is not a regular file
  // (the log goes on without it).
  static bool OpenFile(const std::filesystem::path& file);
  static void CloseFile();
};

}  // namespace engine
