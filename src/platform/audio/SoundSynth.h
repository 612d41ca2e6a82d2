// SoundSynth: sounds by name, synthesised by code (synth/ holds the
// synthesiser; the game registers its recipes), with no sample files. The
// same name always gives the same samples. Each clip is made on first
// request and cached; a music loop takes about 0.15 s to make (-O2), an
// effect a few milliseconds.
//
// Every clip is levelled so its peak sits at -3 dBFS. One-shot effects are
// faded over their first and last milliseconds, so they start and end on
// silence; loops are left untouched there, because their end already flows
// into their start.
// Main thread only, like the rest of the game.
#pragma once
#include <string>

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
};

}  // namespace engine
