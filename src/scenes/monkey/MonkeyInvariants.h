// MonkeyInvariants: what must hold in every frame of the game, whatever a
// player does, checked over a plain picture of the game's state (GameView)
// so tests can drive the checks with made-up frames. InvariantWatch keeps
// what the checks need from earlier frames (the last frame, how long a
// condition has lasted) and gives back the first broken invariant as a
// sentence, or "" while all hold.
// Depends on nothing. Limits: times are whatever the caller passes in
// (seconds), and a frame's view is trusted as given.
#pragma once
#include <string>

struct GameView {
  double seconds = 0;           // the run's clock, standing still under an application pause
  bool applicationPaused = false;
  int roomLoads = 0;            // room scene loads so far: a new level each
  bool inLevel = false;         // the room scene is up with its tasks counted
  bool levelPaused = false;     // the level says it is paused
  bool tutorial = false;        // the tutorial holds the clock
  bool pausingPopUp = false;    // a pop-up that pauses the level is open
  bool levelOver = false;       // cleared, failed or offered more time
  bool advertUp = false;        // a full-screen advert covers the game
  int timeLeft = 0;             // the level's countdown, seconds
  bool relaxed = false;         // the level runs without a countdown: it only counts up
  int timeTaken = 0;            // seconds the level's clock has run
  int completedTasks = 0;
  int totalTasks = 0;
  int rewardsGranted = 0;       // rewards this level has given (hints, time)
  int advertsShown = 0;         // full-screen adverts (rewarded videos among them) this level has shown
  bool inputBlocked = false;    // the scene's input blocker takes every touch
  std::string popUp;            // the open pop-up's name, "" when none
  bool popUpHasWayOut = false;  // a button of the open pop-up takes a touch at its centre
};

class InvariantWatch {
 public:
  static constexpr double kMaxBlockedSeconds = 8;    // input blocked with nothing else going on
  static constexpr double kMaxStuckPopUpSeconds = 6;  // an open pop-up with no button that takes a touch
  static constexpr double kMaxIdlePauseSeconds = 10;  // a level paused with nothing on screen to resume it
  static constexpr double kLevelSlackSeconds = 20;    // ticks, task animations and the end's delays

  explicit InvariantWatch(int bonusSeconds) : bonusSeconds_(bonusSeconds) {}

  // The first broken invariant in this frame, "" when all hold.
  [[nodiscard]] std::string Check(const GameView& now);
  [[nodiscard]] int checks() const { return checks_; }

 private:
  [[nodiscard]] std::string CheckTasks(const GameView& now) const;
  [[nodiscard]] std::string CheckClock(const GameView& now) const;
  [[nodiscard]] std::string CheckRewards(const GameView& now) const;
  [[nodiscard]] std::string CheckSoftLocks(const GameView& now);

  int bonusSeconds_;
  bool first_ = true;
  GameView last_;
  int checks_ = 0;
  double blockedSince_ = -1;
  double stuckPopUpSince_ = -1;
  double idlePauseSince_ = -1;
  int levelStartTime_ = 0;   // the clock at the level's first frame
  double levelRunning_ = 0;  // seconds the level has run (not paused, no tutorial)
};
