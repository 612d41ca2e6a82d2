// ClockText: seconds as the game's clocks show them: minutes without a
// leading zero, a colon, two-digit seconds ("4:45", "0:09"). Negative input
// shows as 0:00. Used by the level timer, the map and the result rows.
#pragma once
#include <string>

[[nodiscard]] inline std::string ClockText(int seconds) {
  if (seconds < 0) seconds = 0;
  const int s = seconds % 60;
  return std::to_string(seconds / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}
