// LastSpot: with three tasks or fewer left and no task done for 20 s of
// level time (GameData::TimeTaken, which stands still under pauses, pop-ups,
// adverts and the tutorial), a soft ping plays and one remaining task glows
// gently for 2 s; again after each further 20 s without progress, the next
// remaining task in turn. It is not a hint: it costs nothing and shows what
// is left, never where it goes. The accessibility switch "A11yLastSpot"
// turns it off. It sits on its own glow image over the room and needs a
// frame only when the clock or the count moved, or while it glows.
// Depends on GameData, AccessibilityOptions, Item, SoundManager and the
// engine core and UI. Main thread only.
#pragma once
#include "platform/core/Behaviour.h"
#include "platform/input/ObjectRef.h"

namespace engine {
class Image;
}  // namespace engine

class LastSpot : public engine::Behaviour {
 public:
  static constexpr int kFewTasks = 3;
  static constexpr int kQuietSeconds = 20;
  static constexpr float kGlowSeconds = 2;

  engine::Image* glow = nullptr;  // wired by the scene: this object's soft glow picture

  void Start() override;
  void Update() override;
  [[nodiscard]] engine::NextStep NextUpdateDue() const override;

  [[nodiscard]] engine::GameObject* Shown() const { return shown_.get(); }  // the task glowing now

 private:
  void PointOutNext();
  void ShowGlow();

  int seenCompleted_ = -1;
  int seenTaken_ = -1;
  int quietFrom_ = 0;  // TimeTaken at the last progress (or the last ping)
  int nextPick_ = 0;   // which remaining task comes next, in turn
  float glowLeft_ = 0;
  engine::ObjectRef shown_;
};
