// AnimationCurve: one animated number over time, as keyframes joined by
// straight lines. Before the first key the curve holds the first value and
// after the last it holds the last. Two keys at the same time make a jump:
// from that time on the later key's value holds.
#pragma once
#include <string>
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;  // seconds from the clip's start
  float value = 0;
};

struct AnimationCurve {
  std::string path{};    // child path from the animator's object ("AnimationHolder/Body"); "" = itself
  std::string property{};  // a name in AnimatedProperties ("scale.x", "alpha")
  std::vector<Keyframe> keys{};  // in time order

  [[nodiscard]] float Evaluate(float time) const;  // 0 without keys
  [[nodiscard]] float EndTime() const;             // time of the last key, 0 without keys
};

}  // namespace engine
