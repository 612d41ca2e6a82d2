// Filters for shaping noise: a one-pole low-pass (and the high-pass that is
// its complement) and a state-variable band-pass whose centre may move every
// sample (the topology-preserving form, which stays stable while it sweeps).
#pragma once
#include <cmath>
#include <numbers>

#include "platform/audio/AudioClip.h"

namespace engine::synth {

class OnePole {
 public:
  explicit OnePole(double cutoffHz)
      : a_(1.0 - std::exp(-2.0 * std::numbers::pi * cutoffHz / AudioClip::kSampleRate)) {}
  float LowPass(float x) {
    y_ += a_ * (x - y_);
    return static_cast<float>(y_);
  }
  float HighPass(float x) { return x - LowPass(x); }

 private:
  double a_;
  double y_ = 0;
};

class BandPass {
 public:
  explicit BandPass(double q) : k_(1.0 / q) {}
  float Next(float x, double centreHz) {
    const double g = std::tan(std::numbers::pi * centreHz / AudioClip::kSampleRate);
    const double a1 = 1.0 / (1.0 + g * (g + k_));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = x - ic2_;
    const double v1 = a1 * ic1_ + a2 * v3;
    const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return static_cast<float>(v1 * k_);  // unity gain at the centre
  }

 private:
  double k_;
  double ic1_ = 0, ic2_ = 0;
};

}  // namespace engine::synth
