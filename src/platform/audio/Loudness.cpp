/*
 * Turns samples into loudness and peak readings. Add filters each sample, sums the squares into 10
 * ms slices and keeps the highest peaks, while the loudness readings are worked out from those
 * slices on request, through Window. Filter, history and slice state carry over between calls to
 * Add, so a signal may be fed in pieces of whole frames. MeasureClip runs a fresh meter over one
 * mono clip.
 */
#include "platform/audio/Loudness.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr int kRate = 48000;
constexpr int kSliceFrames = kRate / 100;  // 10 ms
constexpr int kMomentarySlices = 40;       // 400 ms
constexpr int kGateStepSlices = 10;        // the standard's 100 ms between gating blocks
constexpr double kAbsoluteGate = -70.0;
constexpr double kRelativeGate = -10.0;

// The standard's two K-weighting stages at 48 kHz.
constexpr double kShelf[5] = {1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241,
                              0.73248077421585};
// Both sets are ordered b0, b1, b2, a1, a2 and hold at 48 kHz only, so kRate cannot change without
// them.
constexpr double kHighPass[5] = {1.0, -2.0, 1.0, -1.99004745483398, 0.99007225036621};

// True peak: the three points between samples are interpolated by a
// 12-tap windowed sinc per phase (48 taps at 4x, as the standard's example).
constexpr int kTaps = 12;
constexpr int kPhases = 4;

using Phases = std::array<std::array<double, kTaps>, kPhases>;

const Phases& Interpolators() {
  static const Phases phases = [] {
    Phases p{};
    // Phase 0 would fall on a sample itself, which samplePeak_ already covers, so its row stays
    // zero and unused.
    for (int phase = 1; phase < kPhases; ++phase) {
      double sum = 0;
      for (int t = 0; t < kTaps; ++t) {
        // Tap t is the sample kTaps/2 - 1 - t before the point, which lies phase/4 past
        // the middle sample of the history.
        const double d = static_cast<double>(kTaps / 2 - 1 - t) + static_cast<double>(phase) / kPhases;
        const double x = std::numbers::pi * d;
        const double sinc = d == 0 ? 1.0 : std::sin(x) / x;
        // Distances run from -5.75 to 5.75 samples, so w stays inside -1 to 1, where the window
        // tapers to zero.
        const double w = d / (kTaps / 2.0);
        const double blackman = 0.42 + 0.5 * std::cos(std::numbers::pi * w) + 0.08 * std::cos(2 * std::numbers::pi * w);
        p[phase][t] = sinc * blackman;
        sum += p[phase][t];
      }
      for (double& c : p[phase]) c /= sum;  // a steady level passes unchanged
    }
    return p;
  }();
  return phases;
}

// A mean square of 0.01 gives -20.691 LUFS; zero is caught because its logarithm is minus
// infinity.
double Lufs(double meanSquare) { return meanSquare > 0 ? -0.691 + 10.0 * std::log10(meanSquare) : LoudnessMeter::kSilence; }

}  // namespace

double DbToGain(double db) { return std::pow(10.0, db / 20.0); }
double GainToDb(double gain) { return gain > 0 ? 20.0 * std::log10(gain) : LoudnessMeter::kSilence; }

// The clamp also keeps Add from dividing by zero channels where asserts are compiled out.
LoudnessMeter::LoudnessMeter(int channels) : channels_(std::clamp(channels, 1, 8)) {
  assert(channels == channels_ && "a meter takes 1 to 8 channels");
  channel_.resize(static_cast<size_t>(channels_));
  for (Channel& c : channel_) {
    c.shelf = {kShelf[0], kShelf[1], kShelf[2], kShelf[3], kShelf[4]};
    c.highPass = {kHighPass[0], kHighPass[1], kHighPass[2], kHighPass[3], kHighPass[4]};
    c.history.assign(kTaps, 0.0f);
  }
}

void LoudnessMeter::Add(std::span<const float> interleaved) {
  const Phases& phases = Interpolators();
  const size_t frames = interleaved.size() / static_cast<size_t>(channels_);
  for (size_t f = 0; f < frames; ++f) {
    for (int ch = 0; ch < channels_; ++ch) {
      Channel& c = channel_[static_cast<size_t>(ch)];
      const float x = interleaved[f * static_cast<size_t>(channels_) + static_cast<size_t>(ch)];
      const double k = c.highPass.Next(c.shelf.Next(x));
      // Channels are summed, not averaged: two equal ones read 3 dB above one.
      current_ += k * k;
      samplePeak_ = std::max(samplePeak_, static_cast<double>(std::fabs(x)));
      c.history[c.next] = x;
      // next now points at the oldest sample, which is what tap 0 expects.
      c.next = (c.next + 1) % kTaps;
      for (int phase = 1; phase < kPhases; ++phase) {
        double y = 0;
        for (int t = 0; t < kTaps; ++t) y += phases[phase][t] * c.history[(c.next + static_cast<size_t>(t)) % kTaps];
        truePeak_ = std::max(truePeak_, std::fabs(y));
      }
    }
    truePeak_ = std::max(truePeak_, samplePeak_);
    ++frames_;
    if (++inSlice_ == kSliceFrames) {
      slices_.push_back(current_);
      current_ = 0;
      inSlice_ = 0;
    }
  }
}

double LoudnessMeter::Window(size_t lastSlice, int slices) const {
  double sum = 0;
  for (int i = 0; i < slices; ++i) {
    // Signed, because windows near the start reach below slice 0. Slices out of range add nothing
    // but the divisor stays whole, so they count as silence: with lastSlice 2, three slices are
    // averaged over 40.
    const long long at = static_cast<long long>(lastSlice) - i;
    if (at >= 0 && at < static_cast<long long>(slices_.size())) sum += slices_[static_cast<size_t>(at)];
    if (at == static_cast<long long>(slices_.size())) sum += current_;  // the slice being filled
  }
  return sum / (static_cast<double>(slices) * kSliceFrames);
}

std::vector<double> LoudnessMeter::momentarySeries() const {
  std::vector<double> series;
  // Windows ending at every slice, and on through the silence after the last one.
  const size_t filled = slices_.size() + (inSlice_ > 0 ? 1 : 0);
  // With 5 slices filled, last runs from 0 to 43, and the final window, slices 4 to 43, still
  // holds the last sound.
  for (size_t last = 0; last + 1 < filled + kMomentarySlices; ++last)
    series.push_back(Lufs(Window(last, kMomentarySlices)));
  return series;
}

double LoudnessMeter::maxMomentary() const {
  double loudest = kSilence;
  for (double m : momentarySeries()) loudest = std::max(loudest, m);
  return loudest;
}

double LoudnessMeter::integrated() const {
  std::vector<double> blocks;  // mean squares of the whole 400 ms blocks, every 100 ms
  // Blocks end at slices 39, 49, 59 and so on, so one second gives 7. Under 400 ms there are none,
  // and the result is kSilence.
  for (size_t last = kMomentarySlices - 1; last < slices_.size(); last += kGateStepSlices)
    blocks.push_back(Window(last, kMomentarySlices));
  auto gatedMean = [&](double gate) {
    double sum = 0;
    int count = 0;
    for (double b : blocks)
      if (Lufs(b) > gate) {
        // The mean is taken over energies, not over LUFS values.
        sum += b;
        ++count;
      }
    return count > 0 ? sum / count : 0.0;
  };
  const double ungated = gatedMean(kAbsoluteGate);
  if (ungated == 0) return kSilence;
  // An ungated mean of -20 LUFS sets the second gate at -30, so quiet passages do not pull the
  // reading down.
  return Lufs(gatedMean(Lufs(ungated) + kRelativeGate));
}

double LoudnessMeter::truePeak() const { return GainToDb(truePeak_); }
double LoudnessMeter::samplePeak() const { return GainToDb(samplePeak_); }

ClipLoudness MeasureClip(std::span<const float> mono) {
  LoudnessMeter meter(2);
  std::vector<float> stereo(kSliceFrames * 2);
  for (size_t at = 0; at < mono.size(); at += kSliceFrames) {
    // The last piece may be short: 1000 samples go in as 480, 480 and 40.
    const size_t n = std::min<size_t>(kSliceFrames, mono.size() - at);
    for (size_t i = 0; i < n; ++i) stereo[2 * i] = stereo[2 * i + 1] = mono[at + i];
    meter.Add(std::span<const float>(stereo.data(), 2 * n));
  }
  // The oversampler runs half its length behind: silence brings out the last peaks.
  std::fill(stereo.begin(), stereo.end(), 0.0f);
  meter.Add(std::span<const float>(stereo.data(), 2 * kTaps));
  return {meter.maxMomentary(), meter.truePeak()};
}

}  // namespace engine
