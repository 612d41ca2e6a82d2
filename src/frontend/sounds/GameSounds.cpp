#include "frontend/sounds/GameSounds.h"

#include <string>
#include <string_view>
#include <vector>

#include "frontend/sounds/Recipes.h"
#include "platform/audio/SoundSynth.h"

namespace {

struct Named {
  std::string_view name;
  engine::SoundSynth::Recipe recipe;
  bool music;
};

// The music in the order it is first needed: the gameplay loop plays from the start.
constexpr Named kRecipes[] = {
    {"ButtonClick", sounds::ButtonClick, false},     {"ToolClick", sounds::ToolClick, false},
    {"TaskCompleted", sounds::TaskCompleted, false}, {"Error", sounds::Error, false},
    {"TimeCountdown", sounds::TimeCountdown, false}, {"LevelCleared", sounds::LevelCleared, false},
    {"LevelFailed", sounds::LevelFailed, false},     {"Popup", sounds::Popup, false},
    {"GameplayMusic", sounds::GameplayMusic, true},  {"MenuMusic", sounds::MenuMusic, true},
};
}  // namespace

void GameSounds::Register() {
  std::vector<std::string> effects;
  for (const Named& named : kRecipes) {
    engine::SoundSynth::Register(std::string(named.name), named.recipe);
    if (!named.music) effects.emplace_back(named.name);
  }
  // Made on workers while the first scenes show: the effects together on
  // one (milliseconds each, ready long before the first tap), and each
  // music loop, the long work, on its own.
  engine::SoundSynth::PrepareInBackground(effects);
  for (const Named& named : kRecipes)
    if (named.music) engine::SoundSynth::PrepareInBackground({std::string(named.name)});
}
