// PixelSize: a width and height in whole pixels, as pictures, textures and
// screens are measured.
#pragma once

namespace engine {

struct PixelSize {
  int width = 0, height = 0;
};

}  // namespace engine
