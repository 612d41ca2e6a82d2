// RefusalCue: what the player sees when the game turns a move down (a drop
// where the thing does not belong, a wrong tool, a thing that cannot be
// taken up yet, a locked room): the thing shakes its head, a quick wiggle
// about its own centre, while a soft red outline flashes around it. The
// whole cue lasts kSeconds and holds nothing up: input stays open, and a
// slide back or a new drag runs alongside it. The error sound is the
// caller's business, so the cue also speaks with the sound off.
//
// The outline is a child object "RefusalOutline", made on the first cue
// and switched off between cues: an Image on a UI thing, a SpriteRenderer
// drawn just above a sprite. Depends on the engine core, render and UI.
// Main thread only.
#pragma once
#include "platform/core/Behaviour.h"

namespace engine {
class GameObject;
}  // namespace engine

class RefusalCue : public engine::Behaviour {
 public:
  static constexpr float kSeconds = 0.35f;
  static constexpr float kWiggleDegrees = 9;  // the widest swing, at the start
  static constexpr const char* kOutlineName = "RefusalOutline";

  static void Play(engine::GameObject& thing);  // adds the cue on first use; a cue under way starts again

  [[nodiscard]] bool Playing() const { return playing_; }
  [[nodiscard]] float Elapsed() const { return elapsed_; }

  void OnDisable() override;  // the thing keeps its own angle and no outline stays up

 private:
  void Begin();
  engine::Routine Run();
  void Show(float progress);  // progress 0..1 through the cue
  void Finish();
  engine::GameObject* Outline();

  engine::GameObject* outline_ = nullptr;
  bool playing_ = false;
  float elapsed_ = 0;
  float appliedAngle_ = 0;  // the wiggle's share of the thing's angle now
};
