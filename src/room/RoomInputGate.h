// RoomInputGate: whether the room takes a player's tap or drag now, the one
// rule that items and tools both ask before they act. Nothing is taken while
// the level is paused or a menu is open, nor while a tool is away from its
// slot, but that tool itself (it may be caught on its way home); while the
// tutorial runs, only the move its current lesson waits for (or shows) gets
// through, with tool 1 alone. What each thing adds of its own (an item
// already placed, a tool used up or landing, the lesson's one item) stays
// with it.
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
  int toolAway = 0;         // ToolNo of the cleaning tool out of its slot, 0 when all are home
  bool menuOpen = false;    // a pop-up menu covers the room
  bool lesson = false;      // the tutorial runs and has not been shown before
  LessonPhase phase = LessonPhase::none;  // the tutorial's step
};

[[nodiscard]] RoomInputState RoomInputNow();                                 // the room as it is
// The gate itself; toolNo names the tool a dragTool move takes.
[[nodiscard]] bool RoomTakesMove(const RoomInputState& room, RoomMove move, int toolNo = 0);
