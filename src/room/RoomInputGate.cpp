// RoomInputGate: see the header.
#include "room/RoomInputGate.h"

#include "frontend/MenuManager.h"
#include "room/CleaningTool.h"
#include "room/RoomScene.h"
#include "room/Tutorial.h"
#include "state/GameData.h"

namespace {

// The lesson steps in which the tutorial lets a move through: while it waits
// for the move, and while it shows it (taking the shown tool or item off the
// hand ends the show and starts the lesson at once).
[[nodiscard]] bool LessonTakes(LessonPhase phase, RoomMove move) {
  switch (move) {
    case RoomMove::tapItem: return phase == LessonPhase::tapWait;
    case RoomMove::dragItem: return phase == LessonPhase::dragWait || phase == LessonPhase::dragDemo;
    case RoomMove::dragTool: return phase == LessonPhase::toolWait || phase == LessonPhase::toolDemo;
  }
  return false;
}

}  // namespace

RoomInputState RoomInputNow() {
  RoomInputState room;
  room.paused = RoomScene::bPause;
  room.toolAway = CleaningTool::activeToolNo;
  room.menuOpen = !MenuManager::activeMenu.empty();
  room.lesson = Tutorial::bTutorial && GameData::TutorialShown == 0;
  room.phase = Tutorial::TutorialPhase;
  return room;
}

bool RoomTakesMove(const RoomInputState& room, RoomMove move, int toolNo) {
  const bool ownTool = move == RoomMove::dragTool && room.toolAway == toolNo;
  if (room.paused || room.menuOpen || (room.toolAway != 0 && !ownTool)) return false;
  if (!room.lesson) return true;
  return LessonTakes(room.phase, move) && (move != RoomMove::dragTool || toolNo == 1);
}
