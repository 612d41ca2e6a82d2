// AutoplayBot: a player that goes the player's way from the intro: it
// waits through the intro and the splash, answers a daily-reward or rate
// pop-up on the home screen if one opens, presses Play and room 1 on the
// map, then clears rooms 1 to 8 in turn through the real pointer input
// (BotPointer), deciding its moves with BotPlanner and following the
// tutorial's lessons where it runs. After each room it prints
//   room N: cleared C/T tasks, M:SS left
// to stdout and presses "Next" on the level-completed pop-up; after room 8
// it goes Home from the win pop-up, back to the map, and is done; a lost
// room ends the run at once. It closes any full-screen advert on the way,
// as a person would; ExitCode() says how it went: 0 when every room was
// cleared, 1 otherwise.
//
// With tapsOnly it plays the single-pointer way: on the home screen it
// switches "Tap to place" on in the settings pop-up, and every move outside
// the tutorial's lessons (which teach the drag) is a tap that lifts the
// thing and a tap where it goes.
//
// It lives on an object that survives scene loads, so one routine plays the
// whole run. Depends on the room and front-end classes, GameData, the engine
// core, input and UI. Limits: it expects the intro to be loading; a room it
// cannot finish runs out of time and counts as lost.
#pragma once
#include <optional>
#include <string>

#include "platform/core/Behaviour.h"

namespace engine {
class GameObject;
}  // namespace engine
struct BotAction;
class BotPlanner;

class AutoplayBot : public engine::Behaviour {
 public:
  static constexpr int kRooms = 8;
  static constexpr int kDragSteps = 16;      // finger moves of one drag
  static constexpr float kIdleWait = 0.25f;  // seconds between looks when nothing can be done
  static constexpr float kBetweenTaps = 0.15f;  // a person's pause between lifting and putting down

  bool tapsOnly = false;      // set before it starts: moves by tap to place, not drags

  void Awake() override;      // counts the scene loads from now on
  void Start() override;      // starts playing
  void OnDestroy() override;

  // nullopt while it plays; then 0 (every room cleared) or 1.
  [[nodiscard]] static std::optional<int> ExitCode();
  static void ResetExitCode();  // a new run (tests make several)

  // The line printed for a room ("room 3: cleared 27/27 tasks, 1:42 left").
  [[nodiscard]] static std::string ResultLine(int room, int completed, int total, int secondsLeft);

 private:
  engine::Routine PlayAllRooms();
  engine::Routine ToFirstRoom();      // intro, splash, home (its pop-ups answered), Play, room 1
  engine::Routine AnswerHomePopUps();
  engine::Routine SwitchTapToPlaceOn();
  engine::Routine Press(std::string path);  // by value: it outlives the call
  engine::Routine PlayRoom();
  engine::Routine Perform(BotPlanner& planner, const BotAction& action, bool byTaps);
  engine::Routine PressWhenReady(std::string popUp, std::string button);  // by value: it outlives the call
  engine::Routine Settle();
  engine::Routine CloseAdverts();  // a person closes every advert that covers the game
  [[nodiscard]] static bool RoomReady();
  [[nodiscard]] static bool RoomLost();

  int sceneLoads_ = 0;
  int sceneLoadedCallback_ = 0;
  bool roomCleared_ = false;
};
