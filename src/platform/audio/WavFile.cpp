/*
 * Converts between WAV bytes and float samples, assembling every number byte by byte so the host's
 * byte order does not matter. ReadWav first walks the chunks, noting the format and where the data
 * lies, then checks the format as a whole, and only then decodes through SampleAt. WriteWav builds
 * the complete file in memory before it opens the target.
 */
#include "platform/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

constexpr uint16_t kPcm = 1;
constexpr uint16_t kFloat = 3;
constexpr uint16_t kExtensible = 0xFFFE;
constexpr size_t kMaxFrames = 48000 * 60;  // a minute at the game's rate: longer is no sound effect

// The top byte is made unsigned before the shift, as an int would have it land in the sign bit.
uint32_t Le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t Le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

void Put32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void Put16(std::string& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}

// Expects a format and bit depth ReadWav has accepted; the default case is 32-bit PCM.
float SampleAt(const unsigned char* p, uint16_t format, int bits) {
  if (format == kFloat) {
    float f;
    const uint32_t raw = Le32(p);
    std::memcpy(&f, &raw, sizeof f);
    // One NaN or infinity would spoil whatever is later summed with it, so it becomes silence.
    return std::isfinite(f) ? std::clamp(f, -1.0f, 1.0f) : 0.0f;
  }
  switch (bits) {
    // 8-bit samples are unsigned with silence at 128: 0 gives -1 and 255 gives about 0.992.
    case 8: return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
    case 16: return static_cast<float>(static_cast<int16_t>(Le16(p))) / 32768.0f;
    case 24: {
      // The three bytes fill the top of the word, so shifting back down extends the sign: 00 00 80
      // becomes -8388608, which is -1.0.
      const int32_t v = static_cast<int32_t>((p[0] << 8) | (p[1] << 16) | (static_cast<uint32_t>(p[2]) << 24)) >> 8;
      return static_cast<float>(v) / 8388608.0f;
    }
    default: return static_cast<float>(static_cast<int32_t>(Le32(p))) / 2147483648.0f;
  }
}

}  // namespace

std::string WriteWav(const std::filesystem::path& file, std::span<const float> mono, int sampleRate) {
  const auto dataBytes = static_cast<uint32_t>(mono.size() * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 44 of header less 8 is 36.
  Put32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  Put32(out, 16);
  Put16(out, kPcm);
  Put16(out, 1);
  Put32(out, static_cast<uint32_t>(sampleRate));
  Put32(out, static_cast<uint32_t>(sampleRate) * 2);
  Put16(out, 2);
  Put16(out, 16);
  out += "data";
  Put32(out, dataBytes);
  // Scaling by 32767 keeps +1 within 16 bits. ReadWav divides by 32768, so a full-scale sample
  // comes back very slightly quieter.
  for (float s : mono) Put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f))));
  std::ofstream f(file, std::ios::binary | std::ios::trunc);
  // The flush brings out a write error still hidden in the stream's buffer, while it can be
  // reported.
  if (!f.write(out.data(), static_cast<std::streamsize>(out.size())) || !f.flush()) return "cannot write " + file.string();
  return "";
}

std::optional<DecodedSound> ReadWav(std::string_view bytes, std::string& problem) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
    problem = "not a WAV file";
    return std::nullopt;
  }
  uint16_t format = 0, channels = 0, bits = 0, blockAlign = 0;
  uint32_t rate = 0;
  bool haveFormat = false;
  std::string_view data;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const std::string_view id = bytes.substr(at, 4);
    const uint32_t size = Le32(b + at + 4);
    const size_t body = at + 8;
    // The loop condition keeps body within the file, so this subtraction cannot wrap, whereas
    // adding a huge size to body might.
    if (size > bytes.size() - body) {
      problem = "its '" + std::string(id) + "' chunk runs past the end of the file";
      return std::nullopt;
    }
    if (id == "fmt ") {
      if (size < 16) {
        problem = "its format chunk is too short";
        return std::nullopt;
      }
      format = Le16(b + body);
      channels = Le16(b + body + 2);
      rate = Le32(b + body + 4);
      blockAlign = Le16(b + body + 12);
      bits = Le16(b + body + 14);
      // A chunk too short for the sub-format keeps the extensible tag and is refused below as a
      // form not read.
      if (format == kExtensible && size >= 26) format = Le16(b + body + 24);  // the sub-format's first two bytes
      haveFormat = true;
    } else if (id == "data") {
      // Nothing is decoded yet, so the format chunk may also come after the data; of several data
      // chunks the last counts.
      data = bytes.substr(body, size);
    }
    // A 5-byte chunk with its body at 20 puts the next header at 26.
    at = body + size + (size & 1);  // chunks are padded to an even length
  }
  // A null pointer means no data chunk was met; an empty one still points into the bytes and is
  // refused further down for holding no samples.
  if (!haveFormat || data.data() == nullptr) {
    problem = haveFormat ? "it has no sound data" : "it has no format chunk";
    return std::nullopt;
  }
  const bool pcmBits = format == kPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
  if (!pcmBits && !(format == kFloat && bits == 32)) {
    problem = "its samples are in a form not read here (format " + std::to_string(format) + ", " +
              std::to_string(bits) + " bits); use 8 to 32-bit PCM or 32-bit float";
    return std::nullopt;
  }
  // Stereo 16-bit must have a blockAlign of 4. This check also rules out zero, which the division
  // below relies on.
  if (channels < 1 || channels > 8 || rate < 8000 || rate > 192000 || blockAlign != channels * (bits / 8)) {
    problem = "its format is inconsistent (" + std::to_string(channels) + " channels at " + std::to_string(rate) + " Hz)";
    return std::nullopt;
  }
  // A partial frame at the end is dropped: 7 bytes at 4 per frame make one frame.
  const size_t frames = data.size() / blockAlign;
  if (frames == 0 || frames > kMaxFrames * rate / 48000) {
    problem = frames == 0 ? "it holds no samples" : "it is longer than a minute";
    return std::nullopt;
  }
  DecodedSound sound;
  sound.sampleRate = static_cast<int>(rate);
  sound.mono.resize(frames);
  const auto* p = reinterpret_cast<const unsigned char*>(data.data());
  for (size_t f = 0; f < frames; ++f) {
    float sum = 0;
    for (int c = 0; c < channels; ++c) sum += SampleAt(p + f * blockAlign + c * (bits / 8), format, bits);
    sound.mono[f] = sum / static_cast<float>(channels);
  }
  return sound;
}

}  // namespace engine
