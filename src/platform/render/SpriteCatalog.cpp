/*
 * Keeps sprites in one process-wide map from path to value, created on first use. Set-up code
 * registers them before game code loads them, and entries stay until replaced or cleared.
 */
#include "platform/render/SpriteCatalog.h"

#include <unordered_map>

#include "platform/core/Log.h"

namespace engine {
namespace {
std::unordered_map<std::string, Sprite>& Entries() {
  static std::unordered_map<std::string, Sprite> entries;
  return entries;
}
}  // namespace

void SpriteCatalog::Register(const std::string& path, Sprite sprite) {
  if (path.empty()) {
    Debug::LogWarning("Sprites: a sprite needs a path; ignored");
    return;
  }
  Entries()[path] = std::move(sprite);
}

Sprite SpriteCatalog::Load(const std::string& path) {
  const auto it = Entries().find(path);
  // The caller gets a copy, so a later Register() or Clear() does not change sprites already
  // handed out.
  if (it != Entries().end()) return it->second;
  Debug::LogWarning("Sprites: no sprite at " + path);
  return {};
}

bool SpriteCatalog::Contains(const std::string& path) { return Entries().count(path) != 0; }

void SpriteCatalog::Clear() { Entries().clear(); }

}  // namespace engine
