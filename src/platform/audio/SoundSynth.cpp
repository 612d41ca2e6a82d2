#include "platform/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <thread>
#include <unordered_map>
#include <utility>

#include "platform/core/Log.h"

namespace engine {
namespace {
struct Entry {
  SoundSynth::Recipe recipe = nullptr;
  std::shared_ptr<PendingClip> clip;  // null until asked for or prepared; fulfilled once made
};

std::unordered_map<std::string, Entry>& Entries() {
  static std::unordered_map<std::string, Entry> entries;
  return entries;
}

bool g_requestsWait = true;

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

// Scales the peak to kPeak; false when there is no peak to scale.
bool Normalise(std::vector<float>& samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  if (peak == 0) return false;
  const float gain = SoundSynth::kPeak / peak;
  for (float& s : samples) s *= gain;
  return true;
}

// Safe on any thread: it touches nothing shared and does not log.
ClipPtr Build(const std::string& name, SoundSynth::Recipe recipe, bool* silent) {
  synth::Wave wave = recipe();
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->samples = std::move(wave.samples());
  if (!wave.loops()) FadeEdges(clip->samples);
  *silent = !Normalise(clip->samples);
  if (wave.loops()) clip->StoreAs16Bit();  // the two music loops: 14 MB as floats, half that as 16-bit
  return clip;
}

ClipPtr BuildHere(const std::string& name, SoundSynth::Recipe recipe) {
  bool silent = false;
  ClipPtr clip = Build(name, recipe, &silent);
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
  SoundSynth::Recipe recipe;
  std::shared_ptr<PendingClip> clip;
};

// Detached: a run that ends while the music is still being made must not
// wait for it. The thread owns everything it touches (its jobs hold the
// promises), so it may outlive the entries.
void StartWorker(std::vector<Job> jobs) {
  std::thread([jobs = std::move(jobs)] {
    for (const Job& job : jobs) {
      bool silent = false;  // not logged from here (the log is the main thread's); see SoundSynth.h
      job.clip->Fulfil(Build(job.name, job.recipe, &silent));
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

void SoundSynth::Register(const std::string& name, Recipe recipe) {
  Entry& entry = Entries()[name];
  if (entry.recipe == recipe) return;
  if (entry.clip) (void)entry.clip->Wait();  // a worker making the old recipe's clip must be done with it
  entry.clip.reset();
  entry.recipe = recipe;
}

void SoundSynth::PrepareInBackground(const std::vector<std::string>& names) {
  if (!kHasWorkers) return;  // each clip is made when first asked for
  std::vector<Job> jobs;
  for (const std::string& name : names) {
    const auto found = Entries().find(name);
    if (found == Entries().end() || !found->second.recipe || found->second.clip) continue;
    Entry& entry = found->second;
    entry.clip = std::make_shared<PendingClip>();
    jobs.push_back({name, entry.recipe, entry.clip});
  }
  if (!jobs.empty()) StartWorker(std::move(jobs));
}

ClipPtr SoundSynth::Make(const std::string& name) {
  const auto found = Entries().find(name);
  if (found == Entries().end() || !found->second.recipe) return Unknown(name);
  Entry& entry = found->second;
  if (!entry.clip) entry.clip = std::make_shared<PendingClip>(BuildHere(name, entry.recipe));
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
