// TutorialState: the two class-wide tutorial switches that progress code sets
// and the room's tutorial behaviour reads, and the one list of the lesson
// states that the tutorial, items, tools, hints and the room bot all use.
// They live here, below the room layer, so state code can reset them without
// depending on the room; the room's Tutorial class refers to these same fields.
#pragma once

// The lesson states in the order they pass. The numbers are the tutorial's
// own (logs and tests name them), so each keeps its value.
enum class LessonPhase : int {
  none = 0,          // no tutorial step yet
  toolDemo = 1,      // lesson 1 shows the tool drag
  toolWait = 2,      // lesson 1 waits for tool 1 on dirt
  toolDone = 3,
  tapWait = 4,       // lesson 2 waits for the tap on F2Start's item
  tapDone = 5,
  dragDemo = 6,      // lesson 3 shows the item drag
  dragWait = 7,      // lesson 3 waits for F3Start's item at its place
  dragDone = 8,
  hintWait = 9,      // lesson 4 waits for the hint button
  hintPressed = 10,  // the tutorial's free hint is on screen
  over = 100,
};

struct TutorialState {
  static inline bool bTutorial = false;                      // the tutorial runs in the room being built
  static inline LessonPhase TutorialPhase = LessonPhase::none;  // the tutorial's current step
};
