// World, templates: builders by path or path prefix, and Instantiate.
#include "platform/core/World.h"

#include <utility>

#include "platform/core/Log.h"

namespace engine {

void World::RegisterTemplate(const std::string& path, TemplateBuilder build) { templates_[path] = std::move(build); }

// Prefix entries are appended and never replace one another, while a second RegisterTemplate on
// one path replaces the first.
void World::RegisterTemplatePrefix(const std::string& prefix, TemplateBuilder build) {
  templatePrefixes_.emplace_back(prefix, std::move(build));
}

GameObject* World::Instantiate(const std::string& path) {
  TemplateBuilder* builder = nullptr;
  if (auto it = templates_.find(path); it != templates_.end()) builder = &it->second;
  // An exact path wins, then the earliest registered matching prefix, not the longest: with "a/"
  // registered before "a/b/", the path "a/b/c" goes to the "a/" builder.
  for (auto& [prefix, b] : templatePrefixes_)
    if (!builder && path.rfind(prefix, 0) == 0) builder = &b;
  if (!builder) {
    Debug::LogError("Resources: no template at " + path);
    return nullptr;
  }
  BuildScope build;
  GameObject* made = (*builder)(path);
  if (!made) Debug::LogError("Resources: template " + path + " made nothing");
  return made;
}

}  // namespace engine
