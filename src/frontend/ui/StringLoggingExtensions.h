// StringLoggingExtensions: wraps a log message in rich-text tags (colour,
// size, bold, italics), each call returning a new string. The tags are the
// ones the log's terminal echo understands (platform/core/LogTags): shown as
// colours on a terminal, stripped elsewhere. Colors names the colours the
// tags accept by name. Depends on nothing.
#pragma once
#include <string>

enum class Colors {
  aqua, black, blue, brown, cyan, darkblue, fuchsia, green, grey, lightblue, lime,
  magenta, maroon, navy, olive, purple, red, silver, teal, white, yellow,
};

class StringLoggingExtensions {
 public:
  StringLoggingExtensions() = delete;

  [[nodiscard]] static std::string ColorName(Colors color);  // "red" for Colors::red
  [[nodiscard]] static std::string Colored(const std::string& message, Colors color);  // <color=red>message</color>
  [[nodiscard]] static std::string Colored(const std::string& message, const std::string& colorCode);
  [[nodiscard]] static std::string Sized(const std::string& message, int size);  // <size=N>message</size>
  [[nodiscard]] static std::string Bold(const std::string& message);             // <b>message</b>
  [[nodiscard]] static std::string Italics(const std::string& message);          // <i>message</i>
};
