// PictureHeader: the pixel size of a PNG or JPEG file read from its header
// alone: the headless backend never decodes pixels, and a downloaded picture
// is measured before any decoder sees it. Anything else, a truncated header
// or a size of 0 or above 16384 is refused; ReadDeclaredPictureSize gives
// the size a PNG or JPEG header declares, whatever it is, to say why.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/render/PixelSize.h"

namespace engine {

[[nodiscard]] std::optional<PixelSize> ReadPictureSize(std::string_view bytes);

// Width and height as the header writes them, 0 and over 16384 included.
struct DeclaredSize {
  uint32_t width = 0, height = 0;
};
// None when the bytes are no PNG or JPEG or end inside the header.
[[nodiscard]] std::optional<DeclaredSize> ReadDeclaredPictureSize(std::string_view bytes);

}  // namespace engine
