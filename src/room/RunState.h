// RunState: the game's class-wide fields of one run (progress counters in
// GameData, the tutorial switches, the room's, items' and tools' flags, the
// open menu and start advert, the sound switches, the back-key stack, the
// daily reward and rate prompt counters, the first-visit flag)
// and the one reset that puts all of them back to how a run starts. A fresh
// process starts there; tests reset it before each case so no case sees what
// the one before left. The catalogue (ItemsData) is data, not run state, and
// the singletons' instance pointers follow their objects' lifetimes.
#pragma once

class RunState {
 public:
  RunState() = delete;

  static void Reset();
};
