// SoundSynth: sounds by name, synthesised by code (synth/ holds the
// synthesiser; the game registers its recipes), with no sample files. The
// same name always gives the same samples. Each clip is made once and
// cached; a music loop takes about 0.15 s to make (-O2), an effect a few
// milliseconds.
//
// Every clip is levelled so its peak sits at -3 dBFS. One-shot effects are
// faded over their first and last milliseconds, so they start and end on
// silence; loops are left untouched there, because their end already flows
// into their start. Loops are held as 16-bit samples (see AudioClip).
//
// Main thread only, like the rest of the game. PrepareInBackground hands
// the making of clips to worker threads (a recipe shares nothing); Make
// waits for a clip being made there instead of making it again, while
// Request hands out the promise of the clip at once (PendingClip), so a
// start-up that only wires sounds never waits for the music. Requests wait
// like Make until SetRequestsWait(false): runs that must be exact frame for
// frame (headless, tests) keep every sound's timing independent of how fast
// the workers are. A browser page has no workers: there every clip is made
// when first asked for. Workers never log (the log is the main thread's);
// a recipe that comes out silent is reported when made in the foreground.
#pragma once
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/PendingClip.h"
#include "platform/audio/synth/Wave.h"

namespace engine {

class SoundSynth {
 public:
  static constexpr float kPeak = 0.7079458f;  // -3 dBFS

  using Recipe = synth::Wave (*)();
  // Names a recipe; naming another recipe the same replaces it (and its clip).
  static void Register(const std::string& name, Recipe recipe);
  // The named clip, waiting for it if a worker is making it; for an unknown
  // name an empty clip and a warning.
  [[nodiscard]] static ClipPtr Make(const std::string& name);
  // The named clip as a promise: made already, or being made on a worker
  // (started here if need be). Unknown names as for Make.
  [[nodiscard]] static PendingClipPtr Request(const std::string& name);
  // Starts making these registered clips, one after another, on one new
  // worker thread; each call gets its own, so long clips can be made side by side.
  static void PrepareInBackground(const std::vector<std::string>& names);
  // false: Request no longer waits for a clip a worker is making. Default true.
  static void SetRequestsWait(bool wait);
  // Clips asked for or prepared that are not made yet.
  [[nodiscard]] static int inMaking();
};

}  // namespace engine
