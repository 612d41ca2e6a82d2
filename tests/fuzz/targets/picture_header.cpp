// Downloaded pictures as the headless backend sees them: the PNG or JPEG
// header reader gives a size within its limits or nothing, for any bytes.
#include "fuzz/FuzzSupport.h"
#include "platform/render/PictureHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartInput();
  const auto picture = engine::ReadPictureSize(fuzz::Bytes(data, size));
  if (picture)
    fuzz::Require(picture->width >= 1 && picture->width <= 16384 && picture->height >= 1 && picture->height <= 16384,
                  "a picture size is 1 to 16384 on each side");
  return 0;
}
