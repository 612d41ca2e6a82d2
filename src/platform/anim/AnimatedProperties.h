// AnimatedProperties: the numbers a clip can drive, by name. A property is a
// setter that writes one float into an object. The transform's are built in:
//   "position.x" "position.y" "position.z"  local position
//   "scale.x" "scale.y" "scale.z"           local scale
//   "scale"                                 all three axes of the local scale
//   "angle"                                 local angle about z, degrees
// Other layers add theirs (a UI group's opacity, an image's colour alpha)
// with Register before the first frame, so animation never needs to know the
// UI types. Registering a name again replaces its setter. Find's pointer is
// good until the next Register: look it up, call it, let it go.
#pragma once
#include <functional>
#include <string>

namespace engine {

class GameObject;

class AnimatedProperties {
 public:
  using Setter = std::function<void(GameObject*, float)>;
  static void Register(const std::string& name, Setter setter);
  [[nodiscard]] static const Setter* Find(const std::string& name);  // nullptr when unknown
};

}  // namespace engine
