#include "platform/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "platform/audio/synth/Recipes.h"
#include "platform/core/Log.h"

namespace engine {
namespace {
struct Recipe {
  const char* name;
  synth::Wave (*make)();
};

constexpr Recipe kRecipes[] = {
    {"ButtonClick", synth::ButtonClick},     {"ToolClick", synth::ToolClick},
    {"TaskCompleted", synth::TaskCompleted}, {"Error", synth::Error},
    {"TimeCountdown", synth::TimeCountdown}, {"LevelCleared", synth::LevelCleared},
    {"LevelFailed", synth::LevelFailed},     {"Popup", synth::Popup},
    {"MenuMusic", synth::MenuMusic},         {"GameplayMusic", synth::GameplayMusic},
};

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

ClipPtr Build(const Recipe& recipe) {
  synth::Wave wave = recipe.make();
  auto clip = std::make_shared<AudioClip>();
  clip->name = recipe.name;
  clip->samples = std::move(wave.samples());
  if (!wave.loops()) FadeEdges(clip->samples);
  Normalise(clip->samples, clip->name);
  return clip;
}
}  // namespace

ClipPtr SoundSynth::Make(const std::string& name) {
  static std::unordered_map<std::string, ClipPtr> cache;
  if (auto hit = cache.find(name); hit != cache.end()) return hit->second;
  for (const Recipe& recipe : kRecipes)
    if (name == recipe.name) return cache[name] = Build(recipe);
  Debug::LogWarning("SoundSynth: no sound named '" + name + "'");
  auto empty = std::make_shared<AudioClip>();
  empty->name = name;
  return empty;
}

}  // namespace engine
