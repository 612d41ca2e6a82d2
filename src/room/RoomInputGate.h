// RoomInputGate: whether the room takes a player's tap or drag now, the one
// rule that items and tools both ask before they act. Nothing is taken while
// the level is paused, a tool is away from its slot or a menu is open; while
// the tutorial runs, only the move its current lesson waits for (or shows)
// gets through. What each thing adds of its own (an item already placed, a
// tool used up or flying home, the lesson's one tool or item) stays with it.
//
// The rule is a plain function of plain data, so tests drive it without a
// scene; RoomInputNow gathers that data from the game's class-wide fields.
// Depends on TutorialState (and, to gather, RoomScene, CleaningTool,
// MenuManager and GameData).
#pragma once
#include "state/TutorialState.h"

enum class RoomMove { tapItem, dragItem, dragTool };

struct RoomInputState {
  bool paused = false;      // RoomScene::bPause: the level is not running
  bool toolAway = false;    // a cleaning tool is out of its slot
  bool menuOpen = false;    // a pop-up menu covers the room
  bool lesson = false;      // the tutorial runs and has not been shown before
  LessonPhase phase = LessonPhase::none;  // the tutorial's step
};

[[nodiscard]] RoomInputState RoomInputNow();                                 // the room as it is
[[nodiscard]] bool RoomTakesMove(const RoomInputState& room, RoomMove move);  // the gate itself
