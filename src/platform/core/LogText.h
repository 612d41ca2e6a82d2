// LogText: what a log line may hold. Lines carry values from outside (stored
// settings, downloaded descriptors, file names), so before a line is kept or
// written its control characters are escaped (a newline in a value cannot
// start a forged line, an escape byte cannot drive the terminal) and a line
// longer than kMaxLogLineBytes is cut, saying how long it was. Depends on
// nothing.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Longer than any line the game writes itself (a path, an address and a
// reason); a stored or downloaded value past it is cut.
inline constexpr size_t kMaxLogLineBytes = 2048;

// text with C0 and C1 controls and DEL written as \n, \r, \t, \xHH or \uHHHH,
// cut on a character boundary to at most kMaxLogLineBytes plus a short note.
[[nodiscard]] std::string SafeLogText(std::string_view text);

}  // namespace engine
