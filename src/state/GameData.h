// GameData: the player's progress and the counters of the level being
// played, as class-wide fields every scene reads and writes directly.
// Depends on engine::Settings for the two stored keys ("LastLevel",
// "TUTORIAL") and on TutorialState and PlayPreferences. Main thread only; no locks.
// LastLevel is never loaded from the store: every run starts with room 1 open.
#pragma once

class GameData {
 public:
  GameData() = delete;

  static inline int CurrentLevel = 1;        // the room being played, 1 to 8
  static inline int LastLevel = 1;           // rooms 1 to LastLevel are open on the map
  static inline int TimeLeft = 285;          // seconds left in the current level
  static inline bool bOutOfTime = false;     // the countdown reached zero and was not refilled
  static inline int VideoBonusTime = 60;     // seconds the extra-time video gives back
  static inline int CompletedTasks = 0;      // tasks finished in the current level
  static inline int TotalTasks = 24;         // tasks of the current level; the room recounts it
  static inline int HintsLeft = 3;           // free hints left in the current level
  static inline int VideoHints = 2;          // hint videos the current level still allows
  static inline bool bWatchVideoReady = false;  // a rewarded video was available at the last check
  static inline bool bWatchVideoStart = false;  // the player asked for a rewarded video
  static inline float AnimationInactiveTime = 3.0f;  // seconds input stays blocked while a pause pop-up animates
  static inline bool TestTutorial = false;   // run the tutorial at every room start
  static inline int TutorialShown = 0;       // 1 once the tutorial is over
  static inline bool bRelaxed = false;       // the level runs without a countdown (chosen when it starts)
  static inline int TimeTaken = 0;           // seconds the level's clock has run

  static void Init();          // loads the tutorial state from the store
  static void SetNewLevel();   // resets the level counters for CurrentLevel; takes up the relaxed switch
  [[nodiscard]] static int RoomSeconds(int room);  // the countdown a room starts with (room clamped to 1 to 8)
  static void UnlockLevel();   // opens the room after CurrentLevel and stores the highest reached
  [[nodiscard]] static int StoredLastLevel();  // the highest room ever reached, 1 to 8 (1 when absent or bad)
  static void TuturialOver();  // records the tutorial as done, in memory and in the store
};
