// SdlPictureDecoder: the image library's PNG and JPEG readers as the full
// decoder of PictureDecoding. The bytes are read through a stream of our
// own that knows when the decoder asks for more than the picture holds (it
// was cut short: the readers would make up the rest and call it done) and
// that, once the budget of wall time is spent, answers only with nothing
// more to read, which ends the decode. Only the reader the signature names
// runs. Safe on a worker thread; the surface is made and freed there, its
// pixels copied out as straight RGBA.
#pragma once
#include <string_view>

#include "platform/render/PictureDecoding.h"

namespace engine {

// The picture with its pixels when the bytes decode in full within
// budgetSeconds; otherwise why not.
[[nodiscard]] DecodedPicture DecodePictureInFull(std::string_view bytes, double budgetSeconds);
// Installs DecodePictureInFull for PictureDecoding (main thread, once the
// image library may be started).
void InstallSdlPictureDecoder();

}  // namespace engine
