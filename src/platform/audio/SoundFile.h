// SoundFile: a sound from a file for a clip (a WAV read here, an Ogg
// Vorbis by the decoder the application hands over), mixed to mono and
// brought to the mixer's 48 kHz by band-limited (windowed-sinc) resampling.
// A file that cannot be used comes back as a reason, never half-read.
// Depends on WavFile.
#pragma once
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/WavFile.h"

namespace engine {

using SoundDecoder = std::optional<DecodedSound> (*)(std::string_view bytes, std::string& problem);

// The samples of a ".wav" or ".ogg" file at 48 kHz; nullopt with problem set.
[[nodiscard]] std::optional<std::vector<float>> LoadSoundFile(const std::filesystem::path& file, SoundDecoder ogg,
                                                              std::string& problem);
[[nodiscard]] std::vector<float> ResampleTo48k(std::span<const float> samples, int sampleRate);

}  // namespace engine
