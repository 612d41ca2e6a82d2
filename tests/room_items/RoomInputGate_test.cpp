// The room's input gate as a table: what pauses, an away tool, an open menu
// and each lesson step let through, for item taps, item drags and tool drags.
#include "room/RoomInputGate.h"

#include <gtest/gtest.h>

namespace {

struct GateCase {
  const char* name;
  RoomInputState room;
  bool tapItem, dragItem, dragTool;
};

RoomInputState Lesson(LessonPhase phase) { return {false, false, false, true, phase}; }

const GateCase kCases[] = {
    {"free play", {}, true, true, true},
    {"paused", {true, false, false, false, LessonPhase::none}, false, false, false},
    {"tool away", {false, true, false, false, LessonPhase::none}, false, false, false},
    {"menu open", {false, false, true, false, LessonPhase::none}, false, false, false},
    {"phase left over from an earlier lesson", {false, false, false, false, LessonPhase::toolDemo}, true, true, true},
    {"tool shown", Lesson(LessonPhase::toolDemo), false, false, true},
    {"tool awaited", Lesson(LessonPhase::toolWait), false, false, true},
    {"tool lesson done", Lesson(LessonPhase::toolDone), false, false, false},
    {"tap awaited", Lesson(LessonPhase::tapWait), true, false, false},
    {"drag shown", Lesson(LessonPhase::dragDemo), false, true, false},
    {"drag awaited", Lesson(LessonPhase::dragWait), false, true, false},
    {"hint awaited", Lesson(LessonPhase::hintWait), false, false, false},
    {"paused in a lesson", {true, false, false, true, LessonPhase::tapWait}, false, false, false},
    {"menu over a lesson", {false, false, true, true, LessonPhase::toolWait}, false, false, false},
};

TEST(RoomInputGate, TakesOnlyTheMovesTheRoomAndTheLessonAllow) {
  for (const GateCase& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RoomTakesMove(c.room, RoomMove::tapItem), c.tapItem);
    EXPECT_EQ(RoomTakesMove(c.room, RoomMove::dragItem), c.dragItem);
    EXPECT_EQ(RoomTakesMove(c.room, RoomMove::dragTool), c.dragTool);
  }
}

}  // namespace
