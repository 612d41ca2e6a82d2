// SoundSynth: the game's sounds by name, synthesised by our own code (the
// recipes in synth/), with no sample files. The same name always gives the
// same samples. Each clip is made on first request and cached; each music
// loop takes about 0.15 s to make (-O2), the effects a few milliseconds.
//
// Every clip is levelled so its peak sits at -3 dBFS. One-shot effects are
// faded over their first and last milliseconds, so they start and end on
// silence; the music loops are left untouched there, because their end
// already flows into their start.
//
// Names: ButtonClick, ToolClick, TaskCompleted, Error, TimeCountdown,
// LevelCleared, LevelFailed, Popup, MenuMusic, GameplayMusic.
// Main thread only, like the rest of the game; PrepareInBackground hands the
// making of clips to worker threads (the recipes share nothing), and Make
// waits for a clip being made there instead of making it again.
#pragma once
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace engine {

class SoundSynth {
 public:
  static constexpr float kPeak = 0.7079458f;  // -3 dBFS

  // The named clip; for an unknown name an empty clip and a warning.
  [[nodiscard]] static ClipPtr Make(const std::string& name);
  // Starts making these clips on worker threads, one each, so a start-up can
  // show its first frame while the music is still being synthesised.
  static void PrepareInBackground(const std::vector<std::string>& names);
};

}  // namespace engine
