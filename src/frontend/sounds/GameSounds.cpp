#include "frontend/sounds/GameSounds.h"

#include <string>
#include <vector>

#include "frontend/sounds/Recipes.h"
#include "platform/audio/SoundSynth.h"

namespace {

using Family = GameSounds::Family;

constexpr GameSounds::Effect kEffects[] = {
    {"ButtonClick", Family::Ui, sounds::ButtonClick},       {"Popup", Family::Ui, sounds::Popup},
    {"ToolClick", Family::Play, sounds::ToolClick},         {"TaskCompleted", Family::Play, sounds::TaskCompleted},
    {"Error", Family::Play, sounds::Error},                 {"TimeCountdown", Family::Play, sounds::TimeCountdown},
    {"LevelCleared", Family::End, sounds::LevelCleared},    {"LevelFailed", Family::End, sounds::LevelFailed},
    {"LastSpot", Family::Ui, sounds::LastSpot},
};

constexpr GameSounds::Piece kPieces[] = {{"MenuMusic", sounds::MenuMusic}, {"GameplayMusic", sounds::GameplayMusic}};

}  // namespace

double GameSounds::LoudnessOf(Family family) {
  // Over the bed: clicks 8 LU, the sounds of play 8.5, the fanfares 10.
  switch (family) {
    case Family::Ui: return kMusicLoudness + 8.0;
    case Family::Play: return kMusicLoudness + 8.5;
    case Family::End: return kMusicLoudness + 10.0;
  }
  return kMusicLoudness;
}

std::span<const GameSounds::Effect> GameSounds::Effects() { return kEffects; }
std::span<const GameSounds::Piece> GameSounds::Music() { return kPieces; }

void GameSounds::Register() {
  std::vector<std::string> effects;
  for (const Effect& e : kEffects) {
    engine::SoundSynth::Register(std::string(e.name), e.make, LoudnessOf(e.family));
    effects.emplace_back(e.name);
  }
  for (const Piece& p : kPieces) engine::SoundSynth::RegisterMusic(std::string(p.name), p.make);
  // Made on a worker while the first scenes show (milliseconds each, ready
  // long before the first tap); the music is made as it plays.
  engine::SoundSynth::PrepareInBackground(effects);
}
