// PictureHeader: the pixel size of a PNG or JPEG file read from its header
// alone: the headless backend never decodes pixels, and a downloaded picture
// is measured before any decoder sees it. Anything else, a truncated header
// or a size of 0 or above 16384 is refused.
#pragma once
#include <optional>
#include <string_view>

#include "platform/render/PixelSize.h"

namespace engine {

[[nodiscard]] std::optional<PixelSize> ReadPictureSize(std::string_view bytes);

}  // namespace engine
