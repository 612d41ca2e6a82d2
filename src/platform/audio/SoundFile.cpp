/*
 * Takes a sound file from disk to samples at the mixer's rate. LoadSoundFile checks the size
 * before reading, holds the whole file in memory, picks a decoder by extension and passes the
 * decoded mono samples to ResampleTo48k. Each failure leaves through nullopt, with the reason
 * written here or by the decoder.
 */
#include "platform/audio/SoundFile.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>

#include "platform/audio/AudioClip.h"

namespace engine {
namespace {

constexpr std::uintmax_t kMaxFileBytes = 32u << 20;  // far past any effect: a bigger file is a mistake
constexpr int kZeroCrossings = 16;                   // each side of a resampled frame

}  // namespace

std::vector<float> ResampleTo48k(std::span<const float> in, int sampleRate) {
  constexpr int kOut = AudioClip::kSampleRate;
  if (sampleRate == kOut || in.empty()) return {in.begin(), in.end()};
  const double step = static_cast<double>(sampleRate) / kOut;  // input frames per output frame
  // Going down, the filter narrows to the new rate's band, so nothing folds back.
  const double cutoff = std::min(1.0, 1.0 / step) * 0.96;
  // The filter widens as the cutoff drops, so it spans the same number of zero crossings: from 96
  // kHz, step is 2, cutoff 0.48 and the reach about 33 input frames each side.
  const double halfWidth = kZeroCrossings / cutoff;
  // Rounding down keeps each centre inside the input: 100 frames at 44.1 kHz give 108, not 108.8.
  const auto frames = static_cast<size_t>(std::floor(static_cast<double>(in.size()) / step));
  std::vector<float> out(frames);
  for (size_t o = 0; o < frames; ++o) {
    const double centre = static_cast<double>(o) * step;
    const auto first = static_cast<long long>(std::ceil(centre - halfWidth));
    const auto last = static_cast<long long>(std::floor(centre + halfWidth));
    double sum = 0;
    // Near the ends part of the window lies outside the input; those frames are left out, which
    // counts them as silence.
    for (long long i = std::max(0LL, first); i <= std::min<long long>(last, static_cast<long long>(in.size()) - 1); ++i) {
      const double d = (static_cast<double>(i) - centre) * cutoff;
      const double x = std::numbers::pi * d;
      // At the centre sin(x)/x would be 0/0, so its limit is used.
      const double sinc = d == 0 ? 1.0 : std::sin(x) / x;
      const double w = (static_cast<double>(i) - centre) / halfWidth;
      const double blackman = 0.42 + 0.5 * std::cos(std::numbers::pi * w) + 0.08 * std::cos(2 * std::numbers::pi * w);
      // The factor cutoff offsets the wider sinc, which sums over more frames, and so keeps the
      // level about the same at any rate.
      sum += in[static_cast<size_t>(i)] * sinc * blackman * cutoff;
    }
    out[o] = static_cast<float>(sum);
  }
  return out;
}

std::optional<std::vector<float>> LoadSoundFile(const std::filesystem::path& file, SoundDecoder ogg,
                                                std::string& problem) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec || size > kMaxFileBytes) {
    problem = ec ? "it cannot be read" : "it is over 32 MB";
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (!in && !in.eof()) {
    problem = "it cannot be read";
    return std::nullopt;
  }
  const std::string data = bytes.str();
  const std::string ext = file.extension().string();
  std::optional<DecodedSound> sound;
  if (ext == ".wav") {
    sound = ReadWav(data, problem);
  } else if (ext == ".ogg" && ogg) {
    sound = ogg(data, problem);
  } else {
    problem = "only .wav and .ogg files are read";
  }
  if (!sound) return std::nullopt;
  return ResampleTo48k(sound->mono, sound->sampleRate);
}

}  // namespace engine
