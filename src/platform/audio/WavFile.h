// WavFile: RIFF WAVE in and out. Writing: mono 16-bit PCM. Reading: PCM of
// 8, 16, 24 or 32 bits or 32-bit float, 1 to 8 channels at any rate from
// 8 to 192 kHz, mixed down to mono floats; every length and size in the file
// is checked against the bytes there, so a damaged or hostile file is refused
// with the reason, never read past. Depends on nothing.
#pragma once
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct DecodedSound {
  int sampleRate = 0;
  std::vector<float> mono;  // channels averaged
};

// Writes samples, clamped to [-1, 1], as a 16-bit mono file; "" or the problem.
[[nodiscard]] std::string WriteWav(const std::filesystem::path& file, std::span<const float> mono, int sampleRate);
// The sound in a WAV file's bytes; nullopt with problem set when it cannot be read.
[[nodiscard]] std::optional<DecodedSound> ReadWav(std::string_view bytes, std::string& problem);

}  // namespace engine
