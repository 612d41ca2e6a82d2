/*
 * Judges one frame at a time against the frame before it and gives back the first rule that fails
 * as a sentence. Check runs the task, clock, reward and soft-lock checks in that order, skipping
 * the rest once one fails, then the two rules on how a level may end, and stores the frame as
 * last_ when done. Frames must therefore come in order, one call each.
 */
#include "scenes/monkey/MonkeyInvariants.h"

#include <algorithm>

namespace {

constexpr const char* kFailedPopUp = "PopUpLevelFailed";
constexpr const char* kMoreTimePopUp = "PopUpWatchVideoForTime";

// Seconds a condition has held, tracked through its start time.
double Lasted(bool holds, double now, double& since) {
  // A start of -1 means the condition is not holding. One that begins at 10 s gives 0 there and
  // 8.5 at 18.5 s; a single frame without it starts the count over.
  if (!holds) {
    since = -1;
    return 0;
  }
  if (since < 0) since = now;
  return now - since;
}

}  // namespace

std::string InvariantWatch::Check(const GameView& now) {
  ++checks_;
  // False in the very first frame and after each room load, so a new level's counters are never
  // compared with the old one's.
  const bool sameLevel = !first_ && last_.inLevel && now.inLevel && now.roomLoads == last_.roomLoads;
  if (now.inLevel && !sameLevel) {
    levelStartTime_ = now.timeLeft;
    levelRunning_ = 0;
  }
  std::string broken = CheckTasks(now);
  if (broken.empty() && sameLevel) broken = CheckClock(now);
  if (broken.empty()) broken = CheckRewards(now);
  if (broken.empty()) broken = CheckSoftLocks(now);
  // The whole step since the last frame counts or not by this frame's state alone. It is added
  // before the overrun rule below: with 285 s at the start and a bonus of 60, that rule breaks
  // once the sum passes 365 s.
  if (!first_ && now.inLevel && sameLevel && !now.levelPaused && !now.tutorial && !now.levelOver &&
      !now.applicationPaused)
    levelRunning_ += std::max(0.0, now.seconds - last_.seconds);
  if (broken.empty() && now.inLevel && now.relaxed && (now.popUp == kFailedPopUp || now.popUp == kMoreTimePopUp))
    broken = "a relaxed level ended in " + now.popUp;
  // A relaxed level has no end in time; it may run as long as the player likes.
  if (broken.empty() && now.inLevel && !now.relaxed && !now.levelOver &&
      levelRunning_ > levelStartTime_ + bonusSeconds_ + kLevelSlackSeconds)
    broken = "the level has run " + std::to_string(static_cast<int>(levelRunning_)) + " s without ending (" +
             std::to_string(levelStartTime_) + " s on the clock)";
  // Must stay after every check, as they read last_ as the previous frame.
  first_ = false;
  last_ = now;
  return broken;
}

std::string InvariantWatch::CheckTasks(const GameView& now) const {
  if (!now.inLevel) return {};
  if (now.completedTasks > now.totalTasks)
    return "the task counter " + std::to_string(now.completedTasks) + " passed the total " +
           std::to_string(now.totalTasks);
  // An equal count is fine, and a new room load may start again from 0.
  if (!first_ && last_.inLevel && now.roomLoads == last_.roomLoads && now.completedTasks < last_.completedTasks)
    return "the task counter went back from " + std::to_string(last_.completedTasks) + " to " +
           std::to_string(now.completedTasks);
  return {};
}

// Paused at both ends of the frame: a pause that begins or ends within it
// may share the frame with a tick of the running clock. So may a release,
// the last tick and the time-up pause that tick brings, all in one frame.
std::string InvariantWatch::CheckClock(const GameView& now) const {
  const auto paused = [](const GameView& v) { return v.levelPaused || v.pausingPopUp || v.applicationPaused; };
  if (!paused(last_) || !paused(now)) return {};
  if (now.timeTaken > last_.timeTaken) return "the time taken grew from " + std::to_string(last_.timeTaken) + " to " +
                                                 std::to_string(now.timeTaken) + " s under a pause";
  // The countdown may rise under a pause, as when extra time is granted; only a drop goes on to be
  // judged.
  if (now.timeLeft >= last_.timeLeft) return {};
  // A fall from 1 to 0 passes in the frame that ends the level; 5 to 4 is reported.
  if (now.levelOver && !last_.levelOver && now.timeLeft == 0) return {};
  std::string under = now.levelPaused ? "the level's pause" : now.pausingPopUp ? "a pausing pop-up" : "an application pause";
  if (!now.popUp.empty()) under += " (" + now.popUp + " open)";
  return "the level clock ran from " + std::to_string(last_.timeLeft) + " to " + std::to_string(now.timeLeft) +
         " s under " + under;
}

std::string InvariantWatch::CheckRewards(const GameView& now) const {
  if (!now.inLevel || now.rewardsGranted <= now.advertsShown) return {};
  return std::to_string(now.rewardsGranted) + " rewards for " + std::to_string(now.advertsShown) +
         " full-screen adverts";
}

// Under an application pause nothing may move, so no time counts there.
std::string InvariantWatch::CheckSoftLocks(const GameView& now) {
  // Being away resets the timers below instead of holding them, so a block must last its full
  // limit again afterwards.
  const bool away = now.applicationPaused || now.advertUp;
  if (Lasted(now.inputBlocked && !away, now.seconds, blockedSince_) > kMaxBlockedSeconds)
    return "input has been blocked for " + std::to_string(static_cast<int>(now.seconds - blockedSince_)) + " s";
  // Blocked input is left to the rule above. The pop-up's name is not compared, so one stuck
  // pop-up following another keeps the same timer running.
  const bool stuck = !now.popUp.empty() && !now.popUpHasWayOut && !now.inputBlocked && !away;
  if (Lasted(stuck, now.seconds, stuckPopUpSince_) > kMaxStuckPopUpSeconds)
    return "the pop-up " + now.popUp + " has had no button to press for " +
           std::to_string(static_cast<int>(now.seconds - stuckPopUpSince_)) + " s";
  // With all tasks done the level may stay paused, since nothing is left to resume.
  const bool idlePause = now.inLevel && now.levelPaused && !now.tutorial && now.popUp.empty() && !now.inputBlocked &&
                         !away && now.completedTasks < now.totalTasks;
  if (Lasted(idlePause, now.seconds, idlePauseSince_) > kMaxIdlePauseSeconds)
    return "the level has been paused for " + std::to_string(static_cast<int>(now.seconds - idlePauseSince_)) +
           " s with nothing open to resume it";
  return {};
}
