/*
 * Works out a clip's length as the latest curve end or event time, never below 0.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

float AnimationClip::Length() const {
  float length = 0;
  for (const auto& c : curves) length = std::max(length, c.EndTime());
  for (const auto& e : events) length = std::max(length, e.time);
  return length;
}

}  // namespace engine
