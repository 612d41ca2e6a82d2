/*
 * Renders every effect and piece of music the game lists, measures each, prints a table row for it
 * and writes it as a WAV file. RenderSounds makes the folder, registers the sounds and then goes
 * through the effects and the music in turn. A file that fails to write is reported and turns the
 * exit code to 1, but the rest are still written.
 */
#include "app/SoundRender.h"

#include <cstdio>
#include <string>
#include <vector>

#include "frontend/sounds/GameSounds.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/Loudness.h"
#include "platform/audio/SoundSynth.h"
#include "platform/audio/WavFile.h"
#include "platform/audio/synth/Score.h"

namespace engine {
namespace {

const char* FamilyName(GameSounds::Family family) {
  switch (family) {
    case GameSounds::Family::Ui: return "ui";
    case GameSounds::Family::Play: return "play";
    case GameSounds::Family::End: return "end";
  }
  return "";
}

bool Write(const std::filesystem::path& folder, const std::string& name, const std::vector<float>& samples) {
  const std::string problem = WriteWav(folder / (name + ".wav"), samples, AudioClip::kSampleRate);
  if (problem.empty()) return true;
  std::fprintf(stderr, "sparkle-rooms: %s\n", problem.c_str());
  return false;
}

}  // namespace

int RenderSounds(const std::filesystem::path& folder) {
  std::error_code ec;
  // An existing folder is no error here, so a second run into it goes on and reuses the same file
  // names.
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    std::fprintf(stderr, "sparkle-rooms: --render-sounds cannot make %s: %s\n", folder.string().c_str(), ec.message().c_str());
    return 1;
  }
  GameSounds::Register();
  bool ok = true;
  std::printf("%-14s %-6s %8s %12s %12s %10s\n", "sound", "family", "seconds", "loudest 400", "integrated", "true peak");
  for (const GameSounds::Effect& effect : GameSounds::Effects()) {
    const std::string name(effect.name);
    const std::vector<float> samples = SoundSynth::Make(name)->ToFloats();
    const ClipLoudness l = MeasureClip(samples);
    std::printf("%-14s %-6s %8.2f %7.1f LUFS %12s %5.1f dBTP\n", name.c_str(), FamilyName(effect.family),
                static_cast<double>(samples.size()) / AudioClip::kSampleRate, l.loudness, "", l.truePeak);
    // Write stands before ok so that it still runs after an earlier failure; the other way round,
    // && would skip it.
    ok = Write(folder, name, samples) && ok;
  }
  for (const GameSounds::Piece& piece : GameSounds::Music()) {
    const std::string name(piece.name);
    const auto score = SoundSynth::MusicScore(name);
    const long long period = score->period();
    // Two periods are rendered and the second kept, as only that one holds the notes still ringing
    // from the end of the first. With a period of 1000 samples, 1000 onwards are kept.
    std::vector<float> twice = synth::RenderWhole(*score, 2 * period);
    const std::vector<float> once(twice.begin() + period, twice.end());
    // Swapping with an empty vector releases the memory at once, which clear() need not do.
    std::vector<float>().swap(twice);
    LoudnessMeter meter(2);
    std::vector<float> stereo(2 * once.size());
    // The meter is set up for two channels, so the single channel is copied to left and right,
    // interleaved.
    for (size_t i = 0; i < once.size(); ++i) stereo[2 * i] = stereo[2 * i + 1] = once[i];
    meter.Add(stereo);
    std::printf("%-14s %-6s %8.2f %7.1f LUFS %7.1f LUFS %5.1f dBTP\n", name.c_str(), "music",
                static_cast<double>(period) / AudioClip::kSampleRate, meter.maxMomentary(), meter.integrated(),
                meter.truePeak());
    ok = Write(folder, name, once) && ok;
  }
  return ok ? 0 : 1;
}

}  // namespace engine
