// Art files' <svg> element: the declared size is read without drawing, so a
// size the reader gives must be one the art cache can use as it stands.
#include <cmath>

#include "fuzz/FuzzSupport.h"
#include "platform/backend/sdl/SvgSize.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartInput();
  const auto declared = engine::ReadSvgSize(fuzz::Bytes(data, size));
  if (declared)
    fuzz::Require(std::isfinite(declared->width) && std::isfinite(declared->height) && declared->width > 0 &&
                      declared->height > 0,
                  "a declared size is finite and above 0 on each side");
  return 0;
}
