// LogTags: the rich-text tags a log line may carry (<color=red>, <color=#RRGGBB>,
// <b>, <i>, <size=N> and their closing tags) as the terminal shows them:
// colours and weights as ANSI escapes on a terminal, nothing elsewhere (a
// pipe or a file gets the plain text). Anything else in angle brackets is
// text and stays. Depends on nothing.
#pragma once
#include <string>

namespace engine {

// text with its tags turned into ANSI escapes (ansi) or removed.
[[nodiscard]] std::string TerminalForm(const std::string& text, bool ansi);

}  // namespace engine
