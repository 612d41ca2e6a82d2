#include "platform/anim/AnimationCurve.h"

namespace engine {

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  if (time < keys.front().time) return keys.front().value;
  // The last key at or before `time`: with equal times the later key wins.
  size_t i = 0;
  while (i + 1 < keys.size() && keys[i + 1].time <= time) ++i;
  if (i + 1 == keys.size()) return keys[i].value;
  const Keyframe& a = keys[i];
  const Keyframe& b = keys[i + 1];
  const float t = (time - a.time) / (b.time - a.time);  // b.time > a.time here
  return a.value + (b.value - a.value) * t;
}

float AnimationCurve::EndTime() const { return keys.empty() ? 0 : keys.back().time; }

}  // namespace engine
