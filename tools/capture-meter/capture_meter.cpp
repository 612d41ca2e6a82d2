// capture-meter: reads what SDL's disk audio driver wrote while the game
// played (SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=FILE: raw 32-bit float
// stereo at 48 kHz, the game's own output format) and prints its loudness
// (ITU-R BS.1770-4 integrated and loudest momentary), its true peak, and how
// much of it stood over the mixer's limiter knee.
//   capture-meter FILE [--skip SECONDS] [--seconds SECONDS]
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/Loudness.h"

namespace {

constexpr int kRate = 48000;
constexpr float kKnee = 0.8f;  // where the mixer's limiter starts to bend

int Usage() {
  std::fprintf(stderr, "usage: capture-meter FILE [--skip SECONDS] [--seconds SECONDS]\n");
  return 2;
}

bool ReadSeconds(const char* text, double& out) {
  char* end = nullptr;
  out = std::strtod(text, &end);
  return end != text && *end == '\0' && std::isfinite(out) && out >= 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  double skip = 0, seconds = 1e9;
  for (int i = 2; i < argc; i += 2) {
    const std::string flag = argv[i];
    if (i + 1 >= argc) return Usage();
    if (flag == "--skip" && ReadSeconds(argv[i + 1], skip)) continue;
    if (flag == "--seconds" && ReadSeconds(argv[i + 1], seconds)) continue;
    return Usage();
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "capture-meter: cannot open %s\n", argv[1]);
    return 1;
  }
  in.seekg(static_cast<std::streamoff>(skip * kRate) * 2 * static_cast<std::streamoff>(sizeof(float)));
  engine::LoudnessMeter meter(2);
  long long left = static_cast<long long>(seconds * kRate);
  long long overKnee = 0;
  std::vector<float> buffer(2 * 4800);
  while (left > 0 && in) {
    const long long want = std::min<long long>(left, 4800);
    in.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(want * 2 * sizeof(float)));
    const long long got = in.gcount() / static_cast<long long>(2 * sizeof(float));
    if (got <= 0) break;
    for (long long i = 0; i < got; ++i)
      if (std::fabs(buffer[2 * i]) > kKnee || std::fabs(buffer[2 * i + 1]) > kKnee) ++overKnee;
    meter.Add(std::span<const float>(buffer.data(), static_cast<size_t>(got * 2)));
    left -= got;
  }
  std::printf("length      %8.1f s\n", static_cast<double>(meter.frames()) / kRate);
  std::printf("integrated  %8.1f LUFS\n", meter.integrated());
  std::printf("momentary   %8.1f LUFS (loudest 400 ms)\n", meter.maxMomentary());
  std::printf("true peak   %8.1f dBTP\n", meter.truePeak());
  std::printf("sample peak %8.1f dBFS\n", meter.samplePeak());
  std::printf("over knee   %8lld frames (%.3f %%)\n", overKnee,
              meter.frames() > 0 ? 100.0 * static_cast<double>(overKnee) / static_cast<double>(meter.frames()) : 0.0);
  return 0;
}
