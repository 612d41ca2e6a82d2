/*
 * Decodes a whole sound held in memory by giving libvorbisfile read, seek and tell callbacks over
 * one shared cursor. The stream's opening format is checked first, then blocks are averaged to
 * mono until the end or the first problem. A failure part-way discards the samples already
 * decoded.
 */
#include "platform/backend/vorbis/OggVorbis.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {

constexpr long long kMaxSeconds = 60;

struct Memory {
  std::string_view bytes;
  size_t at = 0;
};

size_t Read(void* out, size_t size, size_t count, void* source) {
  auto* m = static_cast<Memory*>(source);
  if (size == 0) return 0;
  // Only whole items are copied, and 0 at the end of the bytes tells the library the data is over.
  const size_t n = std::min(count, (m->bytes.size() - m->at) / size);
  std::memcpy(out, m->bytes.data() + m->at, n * size);
  m->at += n * size;
  return n;
}

int Seek(void* source, ogg_int64_t offset, int whence) {
  auto* m = static_cast<Memory*>(source);
  long long base = 0;
  if (whence == SEEK_CUR) base = static_cast<long long>(m->at);
  else if (whence == SEEK_END) base = static_cast<long long>(m->bytes.size());
  const long long to = base + offset;
  // The end itself is a valid position, since the library seeks there to learn the length; a
  // refused seek leaves the cursor unmoved.
  if (to < 0 || to > static_cast<long long>(m->bytes.size())) return -1;
  m->at = static_cast<size_t>(to);
  return 0;
}

long Tell(void* source) { return static_cast<long>(static_cast<Memory*>(source)->at); }

}  // namespace

std::optional<DecodedSound> DecodeOggVorbis(std::string_view bytes, std::string& problem) {
  Memory memory{bytes};
  OggVorbis_File file;
  // No close callback: the bytes belong to the caller and must outlive the decoding.
  const ov_callbacks callbacks{Read, Seek, nullptr, Tell};
  if (ov_open_callbacks(&memory, &file, nullptr, 0, callbacks) != 0) {
    problem = "not an Ogg Vorbis file";
    return std::nullopt;
  }
  DecodedSound sound;
  const vorbis_info* info = ov_info(&file, -1);
  const int channels = info ? info->channels : 0;
  sound.sampleRate = info ? static_cast<int>(info->rate) : 0;
  if (channels < 1 || channels > 8 || sound.sampleRate < 8000 || sound.sampleRate > 192000) {
    ov_clear(&file);
    problem = "its format is not one read here";
    return std::nullopt;
  }
  for (;;) {
    float** pcm = nullptr;
    int section = 0;
    const long frames = ov_read_float(&file, &pcm, 4096, &section);
    if (frames == 0) break;
    // Negative results include gaps in the data, so a skipped stretch also fails the file.
    if (frames < 0) {
      problem = "its data is damaged";
      break;
    }
    // Chained streams may each have their own format, but one result holds a single rate.
    const vorbis_info* now = ov_info(&file, section);
    if (!now || now->channels != channels || now->rate != sound.sampleRate) {
      problem = "its format changes part-way";
      break;
    }
    for (long i = 0; i < frames; ++i) {
      float sum = 0;
      for (int c = 0; c < channels; ++c) sum += pcm[c][i];
      sound.mono.push_back(std::clamp(sum / static_cast<float>(channels), -1.0f, 1.0f));
    }
    // Checked after each block, so memory stays bounded; at 48000 Hz, 2880000 samples still pass.
    if (static_cast<long long>(sound.mono.size()) > kMaxSeconds * sound.sampleRate) {
      problem = "it is longer than a minute";
      break;
    }
  }
  ov_clear(&file);
  if (problem.empty() && sound.mono.empty()) problem = "it holds no samples";
  // The caller must pass problem in empty, as any text left in it counts as a failure here.
  if (!problem.empty()) return std::nullopt;
  return sound;
}

}  // namespace engine
