// Sound files a sound designer drops into the art folder: the WAV reader
// gives mono samples in [-1, 1] at a rate it accepts, or a reason, for any bytes.
#include <cmath>

#include "fuzz/FuzzSupport.h"
#include "platform/audio/WavFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartInput();
  std::string problem;
  const auto sound = engine::ReadWav(fuzz::Bytes(data, size), problem);
  fuzz::Require(sound.has_value() == problem.empty(), "a refused file has a reason and a read one none");
  if (!sound) return 0;
  fuzz::Require(sound->sampleRate >= 8000 && sound->sampleRate <= 192000 && !sound->mono.empty(),
                "a read file has a rate from 8 to 192 kHz and samples");
  for (float s : sound->mono) fuzz::Require(std::isfinite(s) && std::fabs(s) <= 1.0f, "samples lie in [-1, 1]");
  return 0;
}
