// Resources: object templates addressed by resource path
// ("Items/Room3/Cup", "Prefabs/Tools/Duster"). A template is a builder
// function; a prefix builder serves a whole family of paths (the item
// templates generated from the art manifest). An unknown path logs an error
// and yields nullptr.
#pragma once
#include <string>

#include "platform/core/World.h"

namespace engine {

class Resources {
 public:
  static void RegisterTemplate(const std::string& path, World::TemplateBuilder build);
  static void RegisterTemplatePrefix(const std::string& prefix, World::TemplateBuilder build);
  // A new root object built from the template; Awake runs once it is built.
  static GameObject* Instantiate(const std::string& path);
};

}  // namespace engine
