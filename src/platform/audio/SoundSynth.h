// SoundSynth: sounds by name, synthesised by code (synth/ holds the
// synthesiser; the game registers its recipes), with no sample files. The
// same name always gives the same samples. Each clip is made on first
// request and cached; a music loop takes about 0.15 s to make (-O2), an
// effect a few milliseconds.
//
// Every clip is levelled so its peak sits at -3 dBFS. One-shot effects are
// faded over their first and last milliseconds, so they start and end on
// silence; loops are left untouched there, because their end already flows
// into their start. Loops are held as 16-bit samples (see AudioClip).
// Main thread only, like the rest of the game; PrepareInBackground hands the
// making of clips to worker threads (a recipe shares nothing), and Make
// waits for a clip being made there instead of making it again.
#pragma once
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/synth/Wave.h"

namespace engine {

class SoundSynth {
 public:
  static constexpr float kPeak = 0.7079458f;  // -3 dBFS

  using Recipe = synth::Wave (*)();
  // Names a recipe; naming another recipe the same replaces it (and its clip).
  static void Register(const std::string& name, Recipe recipe);
  // The named clip; for an unknown name an empty clip and a warning.
  [[nodiscard]] static ClipPtr Make(const std::string& name);
  // Starts making these registered clips on worker threads, one each, so the
  // long ones (the music) are made side by side and while other work goes on.
  static void PrepareInBackground(const std::vector<std::string>& names);
};

}  // namespace engine
