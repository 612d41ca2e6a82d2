#include "platform/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <memory>
#include <thread>
#include <unordered_map>
#include <utility>

#include "platform/audio/Loudness.h"
#include "platform/audio/SoundFile.h"
#include "platform/audio/synth/ScoreStream.h"
#include "platform/core/Log.h"

namespace engine {
namespace {
struct Entry {
  SoundSynth::Recipe recipe = nullptr;
  double loudness = 0;
  std::shared_ptr<const std::vector<float>> replacement;  // a sound file's samples, played instead of the recipe
  std::shared_ptr<PendingClip> clip;  // null until asked for or prepared; fulfilled once made
};

std::unordered_map<std::string, Entry>& Entries() {
  static std::unordered_map<std::string, Entry> entries;
  return entries;
}

struct Piece {
  SoundSynth::MusicRecipe recipe = nullptr;
  std::shared_ptr<const synth::Score> score;  // null until first asked for
};

std::unordered_map<std::string, Piece>& Pieces() {
  static std::unordered_map<std::string, Piece> pieces;
  return pieces;
}

bool g_requestsWait = true;

struct Replacements {
  std::filesystem::path folder;
  SoundDecoder ogg = nullptr;
};
Replacements g_replacements;

// The named sound file in the replacement folder, if there is one and it can
// be used; main thread (it logs).
std::shared_ptr<const std::vector<float>> FindReplacement(const std::string& name) {
  if (g_replacements.folder.empty()) return nullptr;
  for (const char* ext : {".wav", ".ogg"}) {
    const std::filesystem::path file = g_replacements.folder / (name + ext);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) continue;
    std::string problem;
    std::optional<std::vector<float>> samples = LoadSoundFile(file, g_replacements.ogg, problem);
    if (samples && MeasureClip(*samples).loudness <= LoudnessMeter::kSilence) {
      problem = "it is silent";
      samples.reset();
    }
    if (!samples) {
      Debug::LogWarning("SoundSynth: " + file.string() + " cannot replace '" + name + "' (" + problem +
                        "); its recipe plays");
      return nullptr;
    }
    Debug::Log("SoundSynth: '" + name + "' plays " + file.string());
    return std::make_shared<const std::vector<float>>(std::move(*samples));
  }
  return nullptr;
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

// Scales the samples so their loudest 400 ms meet loudness; false when
// there is nothing to scale.
bool Level(std::vector<float>& samples, double loudness) {
  const double measured = MeasureClip(samples).loudness;
  if (measured <= LoudnessMeter::kSilence) return false;
  const auto gain = static_cast<float>(DbToGain(loudness - measured));
  for (float& s : samples) s *= gain;
  return true;
}

// Safe on any thread: it touches nothing shared and does not log.
ClipPtr Build(const std::string& name, const Entry& entry, bool* silent) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  if (entry.replacement) {
    clip->samples = *entry.replacement;
    FadeEdges(clip->samples);
    *silent = !Level(clip->samples, entry.loudness);
    return clip;
  }
  synth::Wave wave = entry.recipe();
  clip->samples = std::move(wave.samples());
  if (!wave.loops()) FadeEdges(clip->samples);
  *silent = !Level(clip->samples, entry.loudness);
  if (wave.loops()) clip->StoreAs16Bit();  // a loop is long: half the memory for a noise floor far under anything heard
  return clip;
}

ClipPtr BuildHere(const std::string& name, const Entry& entry) {
  bool silent = false;
  ClipPtr clip = Build(name, entry, &silent);
  if (silent) Debug::LogWarning("SoundSynth: '" + name + "' came out silent");
  return clip;
}

ClipPtr Unknown(const std::string& name) {
  Debug::LogWarning("SoundSynth: no sound named '" + name + "'");
  auto empty = std::make_shared<AudioClip>();
  empty->name = name;
  return empty;
}

struct Job {
  std::string name;
  Entry entry;
};

// Detached: a run that ends while the music is still being made must not
// wait for it. The thread owns everything it touches (its jobs hold the
// promises), so it may outlive the entries.
void StartWorker(std::vector<Job> jobs) {
  std::thread([jobs = std::move(jobs)] {
    for (const Job& job : jobs) {
      bool silent = false;  // not logged from here (the log is the main thread's); see SoundSynth.h
      job.entry.clip->Fulfil(Build(job.name, job.entry, &silent));
    }
  }).detach();
}

constexpr bool kHasWorkers =
#if defined(__EMSCRIPTEN__)
    false;  // a browser page has no worker threads here (starting one would trap)
#else
    true;
#endif
}  // namespace

void SoundSynth::Register(const std::string& name, Recipe recipe, double loudness) {
  Entry& entry = Entries()[name];
  if (entry.recipe == recipe && entry.loudness == loudness) return;
  if (entry.clip) (void)entry.clip->Wait();  // a worker making the old recipe's clip must be done with it
  entry.clip.reset();
  entry.recipe = recipe;
  entry.loudness = loudness;
  entry.replacement = FindReplacement(name);
}

void SoundSynth::SetReplacementFolder(const std::filesystem::path& folder, SoundDecoder ogg) {
  g_replacements = {folder, ogg};
}

void SoundSynth::RegisterMusic(const std::string& name, MusicRecipe recipe) {
  Piece& piece = Pieces()[name];
  if (piece.recipe == recipe) return;
  piece.recipe = recipe;
  piece.score.reset();
}

std::shared_ptr<const synth::Score> SoundSynth::MusicScore(const std::string& name) {
  const auto found = Pieces().find(name);
  if (found == Pieces().end()) {
    Debug::LogWarning("SoundSynth: no music named '" + name + "'");
    return nullptr;
  }
  Piece& piece = found->second;
  if (!piece.score) piece.score = std::make_shared<const synth::Score>(piece.recipe());
  return piece.score;
}

AudioStreamPtr SoundSynth::Stream(const std::string& name) {
  std::shared_ptr<const synth::Score> score = MusicScore(name);
  if (!score) return nullptr;
  return std::make_shared<synth::ScoreStream>(name, std::move(score));
}

void SoundSynth::PrepareInBackground(const std::vector<std::string>& names) {
  if (!kHasWorkers) return;  // each clip is made when first asked for
  std::vector<Job> jobs;
  for (const std::string& name : names) {
    const auto found = Entries().find(name);
    if (found == Entries().end() || !found->second.recipe || found->second.clip) continue;
    Entry& entry = found->second;
    entry.clip = std::make_shared<PendingClip>();
    jobs.push_back({name, entry});
  }
  if (!jobs.empty()) StartWorker(std::move(jobs));
}

ClipPtr SoundSynth::Make(const std::string& name) {
  const auto found = Entries().find(name);
  if (found == Entries().end() || !found->second.recipe) return Unknown(name);
  Entry& entry = found->second;
  if (!entry.clip) entry.clip = std::make_shared<PendingClip>(BuildHere(name, entry));
  return entry.clip->Wait();
}

PendingClipPtr SoundSynth::Request(const std::string& name) {
  const auto found = Entries().find(name);
  if (found == Entries().end() || !found->second.recipe) return std::make_shared<const PendingClip>(Unknown(name));
  Entry& entry = found->second;
  if (g_requestsWait || !kHasWorkers) {
    (void)Make(name);
    return entry.clip;
  }
  if (!entry.clip) PrepareInBackground({name});
  return entry.clip;
}

void SoundSynth::SetRequestsWait(bool wait) { g_requestsWait = wait; }

int SoundSynth::inMaking() {
  int count = 0;
  for (const auto& [name, entry] : Entries())
    if (entry.clip && !entry.clip->isReady()) ++count;
  return count;
}

}  // namespace engine
