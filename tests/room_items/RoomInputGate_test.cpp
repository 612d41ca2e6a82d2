// The room's input gate as a table: what a pause, an away tool, an open menu
// and each lesson step let through, for item taps, item drags and the drags
// of tools 1 and 2.
#include "room/RoomInputGate.h"

#include <gtest/gtest.h>

namespace {

// One row of the table: a room state and the answer expected for each kind of move. Tools 1 and 2
// have separate columns because the gate can let one through and refuse the other.
struct GateCase {
  const char* name;
  RoomInputState room;
  bool tapItem, dragItem, dragTool1, dragTool2;
};

// A running lesson with no pause, no tool away and no open menu, so the phase alone decides the
// answer.
RoomInputState Lesson(LessonPhase phase) { return {false, 0, false, true, phase}; }

// Rows that combine conditions fix which one wins. Tool 1 may be caught while it is away, but not
// once the room is paused as well. A phase counts only while the lesson flag is set: toolDemo
// without it behaves like free play.
const GateCase kCases[] = {
    {"free play", {}, true, true, true, true},
    {"paused", {true, 0, false, false, LessonPhase::none}, false, false, false, false},
    {"tool 1 away: only it may be caught", {false, 1, false, false, LessonPhase::none}, false, false, true, false},
    {"menu open", {false, 0, true, false, LessonPhase::none}, false, false, false, false},
    {"paused with tool 1 away", {true, 1, false, false, LessonPhase::none}, false, false, false, false},
    {"phase left from an earlier lesson", {false, 0, false, false, LessonPhase::toolDemo}, true, true, true, true},
    {"tool shown", Lesson(LessonPhase::toolDemo), false, false, true, false},
    {"tool awaited", Lesson(LessonPhase::toolWait), false, false, true, false},
    {"tool lesson done", Lesson(LessonPhase::toolDone), false, false, false, false},
    {"tap awaited", Lesson(LessonPhase::tapWait), true, false, false, false},
    {"drag shown", Lesson(LessonPhase::dragDemo), false, true, false, false},
    {"drag awaited", Lesson(LessonPhase::dragWait), false, true, false, false},
    {"hint awaited", Lesson(LessonPhase::hintWait), false, false, false, false},
    {"paused in a lesson", {true, 0, false, true, LessonPhase::tapWait}, false, false, false, false},
    {"menu over a lesson", {false, 0, true, true, LessonPhase::toolWait}, false, false, false, false},
};

TEST(RoomInputGate, TakesOnlyTheMovesTheRoomAndTheLessonAllow) {
  for (const GateCase& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RoomTakesMove(c.room, RoomMove::tapItem), c.tapItem);
    EXPECT_EQ(RoomTakesMove(c.room, RoomMove::dragItem), c.dragItem);
    // The tool number matters here: with tool 1 away, the call with 1 is accepted and the call
    // with 2 refused.
    EXPECT_EQ(RoomTakesMove(c.room, RoomMove::dragTool, 1), c.dragTool1);
    EXPECT_EQ(RoomTakesMove(c.room, RoomMove::dragTool, 2), c.dragTool2);
  }
}

}  // namespace
