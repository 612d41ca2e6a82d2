#include "frontend/sounds/GameSounds.h"

#include <string>
#include <string_view>

#include "frontend/sounds/Recipes.h"
#include "platform/audio/SoundSynth.h"

namespace {

struct Named {
  std::string_view name;
  engine::SoundSynth::Recipe recipe;
};

constexpr Named kRecipes[] = {
    {"ButtonClick", sounds::ButtonClick},     {"ToolClick", sounds::ToolClick},
    {"TaskCompleted", sounds::TaskCompleted}, {"Error", sounds::Error},
    {"TimeCountdown", sounds::TimeCountdown}, {"LevelCleared", sounds::LevelCleared},
    {"LevelFailed", sounds::LevelFailed},     {"Popup", sounds::Popup},
    {"MenuMusic", sounds::MenuMusic},         {"GameplayMusic", sounds::GameplayMusic},
};
}  // namespace

void GameSounds::Register() {
  for (const Named& named : kRecipes) engine::SoundSynth::Register(std::string(named.name), named.recipe);
  // The music loops take longest of anything at start-up: made side by side
  // on workers, while the first scene builds.
  engine::SoundSynth::PrepareInBackground({"MenuMusic", "GameplayMusic"});
}
