// Monkey: a player with no plan. It fires seeded random input into whatever
// scene the game is in (MonkeyEvent: taps, drags, long presses, the back
// key, resizes, focus loss, application pauses, waits) through the engine's
// input queue, one event per frame as a backend reports them, and after
// every frame checks the game against InvariantWatch. The first broken
// invariant ends the run with exit code 1 and prints
//   monkey: seed S, event N of M in <scene>: <what broke>
// followed by the numbered events that led there; a run that holds to the
// end prints its figures (events, checks, levels ended and cleared, video
// rewards, scenes reached) and exits with 0.
// Every event also goes to the log, so a crash leaves its events behind.
//
// Random touches alone never get through the tutorial nor most levels, so
// in a running level some events are the autoplay planner's moves instead,
// played through the same input: the level goes on to its end and the next
// rooms, and what lies there is reached too.
//
// It lives on an object that survives scene loads. Depends on the engine
// core, input and UI, on GameData, RoomScene, Tutorial, Item, CleaningTool
// and MenuManager. Limits: one monkey per world; its touches are finger 1.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "scenes/bot/BotPlanner.h"
#include "scenes/monkey/MonkeyEvent.h"
#include "scenes/monkey/MonkeyInvariants.h"

class Monkey : public engine::Behaviour {
 public:
  static constexpr int kFinger = 1;

  // A surviving object with a monkey that plays `events` events; the run's
  // Random must already be seeded with `seed`, which the reports name.
  static void Create(uint64_t seed, int events);

  Monkey();
  void Awake() override;
  void Start() override;
  void LateUpdate() override;  // the checks, once everything of the frame has run
  void OnDestroy() override;

 private:
  engine::Routine Play();
  [[nodiscard]] std::optional<MonkeyEvent> PlannedMove();
  [[nodiscard]] bool LevelRunning() const;  // the level's clock runs and nothing covers it  // a move that gets the level on, if one shows
  engine::Routine Perform(MonkeyEvent event);  // by value: it outlives the call
  void Look();                                 // the frame's view and touch targets
  void Fail(const std::string& broken);

  uint64_t seed_ = 0;
  int events_ = 0;
  int eventNo_ = 0;
  std::vector<std::string> played_;            // every event so far, as described
  std::vector<engine::Vector2> targets_;       // screen points that take a touch
  std::set<std::string> scenesReached_;
  InvariantWatch watch_;
  std::unique_ptr<BotPlanner> planner_;        // of the current room load
  int plannerLoad_ = -1;
  float plannedShare_ = 0;
  bool patient_ = false;
  GameView view_;
  int roomLoads_ = 0;
  int sceneLoadedCallback_ = 0;
  int adverts_ = 0;                            // full-screen adverts of the current room load
  int timeRewards_ = 0;
  int levelLoad_ = -1;                         // the room load the counts above belong to
  bool lastAdvert_ = false;
  bool lastOutOfTime_ = false;
  int lastBalance_ = 0;     // the coin balance a frame ago: a drop is a purchase
  int levelsEnded_ = 0;                        // what the run got through, for its figures
  int levelsCleared_ = 0;
  int rewards_ = 0;
  bool holdsPause_ = false;
  bool done_ = false;
};
