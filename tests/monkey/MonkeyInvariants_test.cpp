// The monkey's invariants over made-up frames: each broken rule is caught
// with what broke, and what the game legitimately does (a new level, a pause
// that begins on a tick, time under an advert) is not taken for a fault.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "scenes/monkey/MonkeyInvariants.h"

namespace {

// The watch is built with this bonus, and the "never ends" case adds the same constant to Level's
// 100 seconds, so changing it moves both together.
constexpr int kBonus = 60;
// The cases count in frames of this length: frame 30 is half a second in, and an integer i / 60
// steps once a second. Another frame length would shift those moments.
constexpr double kFrame = 1.0 / 60;

// The base every case starts from: one room loaded, the level running, 100 seconds left and none
// of the 10 tasks set as done. A case changes only what its rule is about, so a report can be
// traced to that change.
GameView Level() {
  GameView v;
  v.roomLoads = 1;
  v.inLevel = true;
  v.timeLeft = 100;
  v.totalTasks = 10;
  return v;
}

// Frames from `start`, each changed by `step` (given its number), for `seconds`;
// the first broken invariant, "" when none broke.
std::string Play(GameView start, double seconds, const std::function<void(GameView&, int)>& step) {
  // A fresh watch for each run, so nothing remembered from one case can reach the next.
  InvariantWatch watch(kBonus);
  // One view is carried through the whole run: a field that step leaves alone keeps its value from
  // the frame before, and at first from start.
  GameView v = start;
  const int frames = static_cast<int>(seconds / kFrame);
  // The last frame is included, so a 1 second run goes through frames 0 to 60.
  for (int i = 0; i <= frames; ++i) {
    v.seconds = i * kFrame;
    step(v, i);
    // The run ends at the first report. In "tasks past the total" the count is 11 at frame 30 and
    // would fall back to 0 at frame 31, but that second fault is not reached.
    if (std::string broken = watch.Check(v); !broken.empty()) return broken;
  }
  return {};
}

struct Case {
  const char* name;
  GameView start;
  double seconds;
  std::function<void(GameView&, int)> step;
  // Matched as a substring, so the wording around it may change.
  const char* says;  // part of the report; "" when nothing may break
};

// Sets a condition before frame 0, so the watch sees it from its first look. The paused-clock
// cases need this: their time first drops at frame 60, long after the pause began.
GameView With(const std::function<void(GameView&)>& change) {
  GameView v = Level();
  change(v);
  return v;
}

TEST(MonkeyInvariants, CatchEachBrokenRuleAndPassWhatTheGameMayDo) {
  const std::vector<Case> cases = {
      {"tasks past the total", Level(), 1, [](GameView& v, int i) { v.completedTasks = i == 30 ? 11 : 0; },
       "passed the total"},
      {"tasks go back", Level(), 1, [](GameView& v, int i) { v.completedTasks = i < 30 ? 4 : 3; }, "went back"},
      {"a new level starts the count again", Level(), 1,
       [](GameView& v, int i) {
         // The count falls from 4 to 0 in the very frame the load number rises. The case before
         // drops from 4 to 3 with the load number unchanged, and that is reported.
         v.roomLoads = i < 30 ? 1 : 2;
         v.completedTasks = i < 30 ? 4 : 0;
       },
       ""},
      {"the clock runs under the pause", With([](GameView& v) { v.levelPaused = true; }), 3,
       [](GameView& v, int i) { v.timeLeft = 100 - i / 60; }, "under the level's pause"},
      {"the clock runs under an application pause", With([](GameView& v) { v.applicationPaused = true; }), 3,
       [](GameView& v, int i) { v.timeLeft = 100 - i / 60; }, "under an application pause"},
      {"the clock runs under the pause pop-up", With([](GameView& v) { v.pausingPopUp = true; }), 3,
       [](GameView& v, int i) { v.timeLeft = 100 - i / 60; }, "under a pausing pop-up"},
      {"a tick in the frame the pause begins", Level(), 1,
       [](GameView& v, int i) {
         // Pause and tick arrive together: frame 30 is the first paused frame and the first to
         // show 99. The time then stays at 99, so no tick falls between two paused frames.
         v.levelPaused = i >= 30;
         v.timeLeft = i < 30 ? 100 : 99;
       },
       ""},
      {"the last tick between a release and the time-up pause", With([](GameView& v) { v.levelPaused = true; }), 1,
       [](GameView& v, int i) {
         // The pause is on throughout, yet the step from 1 to 0 passes because it ends the level.
         // The next case has the same flags but steps from 2 to 1, and must be reported.
         v.timeLeft = i < 30 ? 1 : 0;
         v.levelOver = i >= 30;
       },
       ""},
      {"a tick under the pause that is not the last", With([](GameView& v) { v.levelPaused = true; }), 1,
       [](GameView& v, int i) {
         v.timeLeft = i < 30 ? 2 : 1;
         v.levelOver = i >= 30;
       },
       "under the level's pause"},
      {"two rewards for one video", Level(), 1,
       [](GameView& v, int i) {
         // One advert at frame 10 covers the reward at frame 20; the second reward at frame 40
         // makes 2 for 1.
         v.advertsShown = i >= 10 ? 1 : 0;
         v.rewardsGranted = i >= 20 ? (i >= 40 ? 2 : 1) : 0;
       },
       "2 rewards for 1 full-screen adverts"},
      {"input blocked too long", Level(), 10, [](GameView& v, int) { v.inputBlocked = true; },
       "input has been blocked"},
      {"input blocked under an advert", Level(), 20,
       [](GameView& v, int) {
         // The same block as in the case before, held for 20 seconds instead of 10, but with an
         // advert up and the application paused.
         v.inputBlocked = true;
         v.advertUp = true;
         v.applicationPaused = true;
       },
       ""},
      {"a pop-up with no way out", Level(), 8,
       [](GameView& v, int) {
         v.popUp = "PopUpPause";
         v.levelPaused = true;
       },
       "the pop-up PopUpPause has had no button"},
      {"a pop-up whose button takes a touch", Level(), 30,
       [](GameView& v, int) {
         v.popUp = "PopUpPause";
         v.popUpHasWayOut = true;
         v.levelPaused = true;
       },
       ""},
      {"paused with nothing to resume it", Level(), 12, [](GameView& v, int) { v.levelPaused = true; },
       "with nothing open to resume it"},
      {"a level that never ends", Level(), 100 + kBonus + InvariantWatch::kLevelSlackSeconds + 2,
       [](GameView&, int) {}, "without ending"},
      {"a long level that was paused most of the time", Level(), 400,
       [](GameView& v, int i) {
         // Each 10 second cycle runs for 100 frames and is paused for 500. Over 400 seconds that
         // is 40 cycles and about 67 seconds of play, below even the 100 on the clock, so paused
         // time must not count towards the level's limit.
         v.levelPaused = i % 600 >= 100;
         v.popUp = v.levelPaused ? "PopUpPause" : "";
         v.popUpHasWayOut = true;
       },
       ""},
      {"the tutorial holds the level", With([](GameView& v) { v.tutorial = true; }), 400, [](GameView&, int) {},
       ""},
      {"a relaxed level left alone for ten minutes", With([](GameView& v) { v.relaxed = true; }), 600,
       [](GameView& v, int i) { v.timeTaken = i / 60; }, ""},
      {"the time taken grows under the pause", With([](GameView& v) { v.relaxed = v.levelPaused = true; }), 3,
       [](GameView& v, int i) { v.timeTaken = i / 60; }, "time taken grew"},
      {"a relaxed level fails", With([](GameView& v) { v.relaxed = true; }), 2,
       [](GameView& v, int i) {
         v.popUp = i >= 30 ? "PopUpLevelFailed" : "";
         v.popUpHasWayOut = true;
       },
       "a relaxed level ended in PopUpLevelFailed"},
  };
  for (const Case& c : cases) {
    const std::string broken = Play(c.start, c.seconds, c.step);
    // An empty expectation needs its own comparison: every string contains the empty one, so the
    // search below would pass whatever was reported.
    if (std::string(c.says).empty()) EXPECT_EQ(broken, "") << c.name;
    else EXPECT_NE(broken.find(c.says), std::string::npos) << c.name << ": " << broken;
  }
}

}  // namespace
