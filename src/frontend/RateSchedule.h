// RateSchedule: when the rate prompt is due, over the whole life of the
// app. Each start raises "appStartedNumber" (RecordStart, the splash
// screen's step); the first home screen of a run asks IsDueAtHomeStart,
// which reads "alreadyRated" and the counter into Rate's statics, logs the
// counter, and on a due start (the sixth since the counter was last reset,
// not yet answered) resets the counter to 0, saves, and says yes. The menu
// manager then opens "PopUps/PopUpRate"; it keeps the once-per-run flag
// itself. Depends on Rate's statics, Settings and the log.
#pragma once

class RateSchedule {
 public:
  RateSchedule() = delete;

  static constexpr int kStartsBetweenPrompts = 5;  // the prompt comes on the start after this many

  static int RecordStart();              // stores and returns this start's count (1 on a fresh install)
  [[nodiscard]] static bool IsDueAtHomeStart();  // true: open the rate prompt now
};
