// TutorialState: the two class-wide tutorial switches that progress code sets
// and the room's tutorial behaviour reads. They live here, below the room
// layer, so state code can reset them without depending on the room; the
// room's Tutorial class refers to these same fields.
#pragma once

struct TutorialState {
  static inline bool bTutorial = false;  // the tutorial runs in the room being built
  static inline int TutorialPhase = 0;   // the tutorial's current step
};
