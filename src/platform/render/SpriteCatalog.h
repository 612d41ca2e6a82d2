// SpriteCatalog: sprites by resource path ("BGCompressed/Room3"), filled by
// the scene and template set-up and read by game code that loads a picture
// by path. An unknown path logs a warning and gives the empty sprite, so a
// missing picture shows nothing rather than stopping the scene.
#pragma once
#include <string>

#include "platform/render/Sprite.h"

namespace engine {

class SpriteCatalog {
 public:
  static void Register(const std::string& path, Sprite sprite);  // replaces an earlier entry
  [[nodiscard]] static Sprite Load(const std::string& path);      // empty sprite when unknown
  [[nodiscard]] static bool Contains(const std::string& path);
  static void Clear();                                            // forget every entry
};

}  // namespace engine
