// AnimationClip: keyframed properties of an object and its children, plus
// events that call a behaviour method by name at a time in the clip. The
// clip lasts until its last key or event.
#pragma once
#include <string>
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/core/Message.h"

namespace engine {

// Sent as GameObject::SendMessage(function, argument) to the animator's own
// object when the playing clip crosses `time`; "MenuOpened" at the end of an
// opening pop-up, for instance.
struct AnimationEvent {
  float time = 0;
  std::string function{};
  MessageArg argument{};
};

struct AnimationClip {
  std::string name{};
  std::vector<AnimationCurve> curves{};
  std::vector<AnimationEvent> events{};  // in time order

  [[nodiscard]] float Length() const;  // seconds to the last key or event; 0 when empty
};

}  // namespace engine
