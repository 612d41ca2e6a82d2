// TaskOutlines: with the accessibility switch "A11yOutlines" on when the
// room starts, a soft light outline behind every task still to do, so what
// is left stands out from the room; a task's outline goes when its task is
// taken. It is not a hint: it marks each thing that still needs doing, not
// where it goes. It looks again only while a task may be finishing.
// Depends on AccessibilityOptions, GameData, Item, CleaningTool, RoomScene
// and the engine core and render. Main thread only.
#pragma once
#include "platform/core/Behaviour.h"

class TaskOutlines : public engine::Behaviour {
 public:
  static constexpr const char* kOutlineName = "TaskOutline";

  void Start() override;
  void LateUpdate() override;
  [[nodiscard]] engine::NextStep NextUpdateDue() const override;

 private:
  void Refresh();

  bool on_ = false;
  bool shown_ = false;   // outlines have been laid since the room started
  int seenCompleted_ = -1;
};
