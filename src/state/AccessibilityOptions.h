// AccessibilityOptions: the accessibility pop-up's switches, kept in the
// settings store under "A11y..." keys as 0 or 1, each read as its default
// when absent or bad and saved at once when changed:
//   "A11yLastSpot"  1: with three tasks or fewer left and no progress for
//                   a while, the room points one of them out (default on).
//   "A11yOutlines"  1: a soft light outline on every task still to do (default off).
//   "A11yTextSize"  100, 125 or 150: every label's size in per cent (default 100).
// Depends on StoredInt. Main thread only.
#pragma once

struct AccessibilityOptions {
  static constexpr const char* kLastSpotKey = "A11yLastSpot";

  static constexpr const char* kOutlinesKey = "A11yOutlines";
  static constexpr const char* kTextSizeKey = "A11yTextSize";

  [[nodiscard]] static bool LastSpot();
  static void SetLastSpot(bool on);
  [[nodiscard]] static bool Outlines();
  static void SetOutlines(bool on);
  [[nodiscard]] static int TextSize();  // 100, 125 or 150
  static void SetTextSize(int percent);  // another value is stored as 100
  [[nodiscard]] static int NextTextSize(int percent);  // 100 -> 125 -> 150 -> 100
};
