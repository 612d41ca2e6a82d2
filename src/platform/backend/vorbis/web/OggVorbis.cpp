/*
 * Refuses every input with a fixed reason, without looking at the bytes.
 */
#include "platform/backend/vorbis/OggVorbis.h"

namespace engine {

std::optional<DecodedSound> DecodeOggVorbis(std::string_view, std::string& problem) {
  problem = "the browser build reads no Ogg Vorbis; use a WAV file";
  return std::nullopt;
}

}  // namespace engine
