// OggVorbis: decodes an Ogg Vorbis file's bytes (libvorbisfile, reading
// from memory) into mono samples at the file's own rate, for sound files
// that replace the game's recipes. Every failure comes back as a reason;
// files over a minute are refused. The browser build reads no Ogg Vorbis
// (its library is not in the web toolchain here): there it says so.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/WavFile.h"

namespace engine {

[[nodiscard]] std::optional<DecodedSound> DecodeOggVorbis(std::string_view bytes, std::string& problem);

}  // namespace engine
