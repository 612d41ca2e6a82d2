/*
 * Keeps one table from property name to setter, seeded with the transform's own properties.
 * Register adds an entry or replaces one, and Find hands out a pointer into the table, through
 * which the animator writes curve values. Neither takes a lock.
 */
#include "platform/anim/AnimatedProperties.h"

#include <unordered_map>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

using Setters = std::unordered_map<std::string, AnimatedProperties::Setter>;

Setters BuiltIns() {
  // Each setter reads the whole vector and changes only its axis, so the other two survive:
  // position.x set to 5 turns (1, 2, 3) into (5, 2, 3).
  auto position = [](float Vector3::*axis) {
    return [axis](GameObject* o, float v) {
      Vector3 p = o->transform()->localPosition();
      p.*axis = v;
      o->transform()->SetLocalPosition(p);
    };
  };
  auto scale = [](float Vector3::*axis) {
    return [axis](GameObject* o, float v) {
      Vector3 s = o->transform()->localScale();
      s.*axis = v;
      o->transform()->SetLocalScale(s);
    };
  };
  return {
      {"position.x", position(&Vector3::x)},
      {"position.y", position(&Vector3::y)},
      {"position.z", position(&Vector3::z)},
      {"scale.x", scale(&Vector3::x)},
      {"scale.y", scale(&Vector3::y)},
      {"scale.z", scale(&Vector3::z)},
      {"scale", [](GameObject* o, float v) { o->transform()->SetLocalScale({v, v, v}); }},
      {"angle", [](GameObject* o, float v) { o->transform()->SetLocalAngle(v); }},
  };
}

// Built on first use, not at static initialisation, so registrations from
// other libraries can never run before the table exists.
Setters& Table() {
  static Setters table = BuiltIns();
  return table;
}

}  // namespace

void AnimatedProperties::Register(const std::string& name, Setter setter) {
  // An empty std::function would be found like any other and throw when the animator called it.
  if (name.empty() || !setter) {
    Debug::LogWarning("Animation: a property needs a name and a setter; ignored");
    return;
  }
  Table()[name] = std::move(setter);
}

const AnimatedProperties::Setter* AnimatedProperties::Find(const std::string& name) {
  const auto it = Table().find(name);
  return it == Table().end() ? nullptr : &it->second;
}

}  // namespace engine
