#include "platform/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <future>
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
  if (wave.loops()) clip->StoreAs16Bit();  // the two music loops: 14 MB as floats, half that as 16-bit
  return clip;
}

std::unordered_map<std::string, ClipPtr>& Cache() {
  static std::unordered_map<std::string, ClipPtr> cache;
  return cache;
}
std::unordered_map<std::string, std::future<ClipPtr>>& InTheMaking() {
  static std::unordered_map<std::string, std::future<ClipPtr>> making;
  return making;
}
const Recipe* RecipeNamed(const std::string& name) {
  for (const Recipe& recipe : kRecipes)
    if (name == recipe.name) return &recipe;
  return nullptr;
}
}  // namespace

void SoundSynth::PrepareInBackground(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    const Recipe* recipe = RecipeNamed(name);
    if (recipe == nullptr || Cache().count(name) != 0 || InTheMaking().count(name) != 0) continue;
    InTheMaking()[name] = std::async(std::launch::async, [recipe] { return Build(*recipe); });
  }
}

ClipPtr SoundSynth::Make(const std::string& name) {
  auto& cache = Cache();
  if (auto hit = cache.find(name); hit != cache.end()) return hit->second;
  if (auto making = InTheMaking().find(name); making != InTheMaking().end()) {
    ClipPtr clip = making->second.get();
    InTheMaking().erase(making);
    return cache[name] = clip;
  }
  if (const Recipe* recipe = RecipeNamed(name)) return cache[name] = Build(*recipe);
  Debug::LogWarning("SoundSynth: no sound named '" + name + "'");
  auto empty = std::make_shared<AudioClip>();
  empty->name = name;
  return empty;
}

}  // namespace engine
