// Loudness: a meter of perceived level as broadcast engineers measure it
// (ITU-R BS.1770-4): K-weighting (a high shelf for the head, a high-pass for
// the ear's weak bass), then mean square per channel, summed over the
// channels, in LUFS (-0.691 + 10 log10). Three readings:
//   integrated  over everything fed, in 400 ms blocks every 100 ms, gated at
//               -70 LUFS and then 10 LU under the ungated mean;
//   momentary   the loudest 400 ms, stepped every 10 ms (finer than the
//               standard's 100 ms, so a short sound is not missed between steps);
//   true peak   the highest sample after 4x oversampling, in dBTP.
// The game uses it to level its clips and tools use it on captures.
//
// Every clip is mono and plays on both channels alike; MeasureClip meters it
// that way (two equal channels: 3 dB over the same signal on one). Sound
// before the first frame and after the last counts as silence, so a clip
// shorter than 400 ms is heard in a 400 ms window, as a short sound is.
// Depends on nothing.
#pragma once
#include <span>
#include <vector>

namespace engine {

class LoudnessMeter {
 public:
  static constexpr double kSilence = -200.0;  // LUFS or dB of nothing at all

  explicit LoudnessMeter(int channels);  // 1 to 8 channels at 48 kHz, the only rate the game plays

  void Add(std::span<const float> interleaved);  // whole frames; a partial last frame is ignored

  [[nodiscard]] double integrated() const;    // LUFS
  [[nodiscard]] double maxMomentary() const;  // LUFS, with silence after what was fed
  [[nodiscard]] double truePeak() const;      // dBTP
  [[nodiscard]] double samplePeak() const;    // dBFS
  [[nodiscard]] long long frames() const { return frames_; }
  // Momentary loudness every 10 ms from the start (each window ends there).
  [[nodiscard]] std::vector<double> momentarySeries() const;

 private:
  struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;
    double Next(double x) {
      const double y = b0 * x + z1;
      z1 = b1 * x - a1 * y + z2;
      z2 = b2 * x - a2 * y;
      return y;
    }
  };
  struct Channel {
    Biquad shelf, highPass;
    std::vector<float> history;  // the last input samples, for the oversampler
    size_t next = 0;
  };

  // Mean square summed over channels of the slices up to lastSlice (the one being filled counts).
  [[nodiscard]] double Window(size_t lastSlice, int slices) const;

  int channels_;
  std::vector<Channel> channel_;
  std::vector<double> slices_;      // summed K-weighted squares per 10 ms
  double current_ = 0;              // the slice being filled
  int inSlice_ = 0;
  long long frames_ = 0;
  double truePeak_ = 0;
  double samplePeak_ = 0;
};

struct ClipLoudness {
  double loudness;  // LUFS: the loudest 400 ms (momentary)
  double truePeak;  // dBTP
};

// A mono clip at 48 kHz as the game plays it, on both channels.
[[nodiscard]] ClipLoudness MeasureClip(std::span<const float> mono);

[[nodiscard]] double DbToGain(double db);
[[nodiscard]] double GainToDb(double gain);  // kSilence for 0

}  // namespace engine
