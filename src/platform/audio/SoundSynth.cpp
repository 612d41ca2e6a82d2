#include "platform/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <unordered_map>
#include <utility>

#include "platform/core/Log.h"

namespace engine {
namespace {
struct Entry {
  SoundSynth::Recipe recipe = nullptr;
  ClipPtr clip;                   // made on first request
  std::future<ClipPtr> inMaking;  // valid while a worker makes the clip
};

std::unordered_map<std::string, Entry>& Entries() {
  static std::unordered_map<std::string, Entry> entries;
  return entries;
}

// Long enough to remove any step at the edges, too short to hear as a fade.
constexpr double kEdgeFadeSeconds = 0.002;

void FadeEdges(std::vector<float>& samples) {
  const size_t n = std::min(samples.size() / 2, static_cast<size_t>(kEdgeFadeSeconds * AudioClip::kSampleRate));
  for (size_t i = 0; i < n; ++i) {
    const float g = static_cast<float>(i) / static_cast<float>(n);
    samples[i] *= g;
    samples[samples.size() - 1 - i] *= g;
  }
}

void Normalise(std::vector<float>& samples, const std::string& name) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  if (peak == 0) {
    Debug::LogWarning("SoundSynth: '" + name + "' came out silent");
    return;
  }
  const float gain = SoundSynth::kPeak / peak;
  for (float& s : samples) s *= gain;
}

ClipPtr Build(const std::string& name, SoundSynth::Recipe recipe) {
  synth::Wave wave = recipe();
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->samples = std::move(wave.samples());
  if (!wave.loops()) FadeEdges(clip->samples);
  Normalise(clip->samples, clip->name);
  if (wave.loops()) clip->StoreAs16Bit();  // the two music loops: 14 MB as floats, half that as 16-bit
  return clip;
}
}  // namespace

void SoundSynth::Register(const std::string& name, Recipe recipe) {
  Entry& entry = Entries()[name];
  if (entry.recipe == recipe) return;
  if (entry.inMaking.valid()) entry.inMaking.wait();  // the old recipe's clip is dropped below
  entry.inMaking = {};
  entry.clip.reset();
  entry.recipe = recipe;
}

void SoundSynth::PrepareInBackground(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    const auto found = Entries().find(name);
    if (found == Entries().end() || !found->second.recipe) continue;
    Entry& entry = found->second;
    if (entry.clip || entry.inMaking.valid()) continue;
    entry.inMaking = std::async(std::launch::async, [name, recipe = entry.recipe] { return Build(name, recipe); });
  }
}

ClipPtr SoundSynth::Make(const std::string& name) {
  const auto found = Entries().find(name);
  if (found != Entries().end() && found->second.recipe) {
    Entry& entry = found->second;
    if (entry.inMaking.valid()) entry.clip = entry.inMaking.get();
    if (!entry.clip) entry.clip = Build(name, entry.recipe);
    return entry.clip;
  }
  Debug::LogWarning("SoundSynth: no sound named '" + name + "'");
  auto empty = std::make_shared<AudioClip>();
  empty->name = name;
  return empty;
}

}  // namespace engine
