// AccessibilityOptions: the accessibility pop-up's switches, kept in the
// settings store under "A11y..." keys as 0 or 1, each read as its default
// when absent or bad and saved at once when changed:
//   "A11yLastSpot"  1: with three tasks or fewer left and no progress for
//                   a while, the room points one of them out (default on).
// Depends on StoredInt. Main thread only.
#pragma once

struct AccessibilityOptions {
  static constexpr const char* kLastSpotKey = "A11yLastSpot";

  [[nodiscard]] static bool LastSpot();
  static void SetLastSpot(bool on);
};
