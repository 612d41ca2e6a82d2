// SoundSynth: sounds by name, synthesised by code (synth/ holds the
// synthesiser; the game registers its recipes), with no sample files. The
// same name always gives the same samples.
//
// Effects are clips: each is made once and cached (a few milliseconds
// each), and levelled by its loudness, not its peak: scaled so that its
// loudest 400 ms, K-weighted as the ear hears (Loudness.h), meets the
// loudness its recipe was registered with. One-shot effects are faded over
// their first and last milliseconds, so they start and end on silence;
// looping waves are left untouched there, because their end already flows
// into their start, and are held as 16-bit samples (see AudioClip).
//
// A sound designer can replace an effect without touching code: a file
// named after it ("Error.wav", "Error.ogg") in the replacement folder plays
// instead of its recipe, levelled the same way. A file that cannot be used
// is one warning, and the recipe plays.
//
// Music is a Score (a list of notes, kilobytes however long the piece) that
// a stream plays as it is heard (ScoreStream), so no piece is ever held as
// samples; its level is set in its recipe, where a test keeps it.
//
// Main thread only, like the rest of the game. PrepareInBackground hands
// the making of clips to worker threads (a recipe shares nothing); Make
// waits for a clip being made there instead of making it again, while
// Request hands out the promise of the clip at once (PendingClip). Requests
// wait like Make until SetRequestsWait(false): runs that must be exact frame
// for frame (headless, tests) keep every sound's timing independent of how
// fast the workers are. A browser page has no workers: there every clip is
// made when first asked for. Workers never log (the log is the main
// thread's); a recipe that comes out silent is reported when made in the
// foreground.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioStream.h"
#include "platform/audio/PendingClip.h"
#include "platform/audio/SoundFile.h"
#include "platform/audio/synth/Score.h"
#include "platform/audio/synth/Wave.h"

namespace engine {

class SoundSynth {
 public:
  using Recipe = synth::Wave (*)();
  using MusicRecipe = synth::Score (*)();

  // Names a recipe and the loudness (LUFS, its loudest 400 ms) its clip is
  // levelled to; naming another recipe the same replaces it (and its clip).
  static void Register(const std::string& name, Recipe recipe, double loudness);
  static void RegisterMusic(const std::string& name, MusicRecipe recipe);
  // Where the effects registered from now on look for a file to play instead
  // of their recipe (".wav", or ".ogg" through ogg when given); empty: nowhere.
  static void SetReplacementFolder(const std::filesystem::path& folder, SoundDecoder ogg);
  // The named clip, waiting for it if a worker is making it; for an unknown
  // name an empty clip and a warning.
  [[nodiscard]] static ClipPtr Make(const std::string& name);
  // The named clip as a promise: made already, or being made on a worker
  // (started here if need be). Unknown names as for Make.
  [[nodiscard]] static PendingClipPtr Request(const std::string& name);
  // A new stream of the named piece, from its start; null and a warning for an unknown name.
  [[nodiscard]] static AudioStreamPtr Stream(const std::string& name);
  // The named piece's notes (built once); null and a warning for an unknown name.
  [[nodiscard]] static std::shared_ptr<const synth::Score> MusicScore(const std::string& name);
  // Starts making these registered clips, one after another, on one new
  // worker thread; each call gets its own, so clips can be made side by side.
  static void PrepareInBackground(const std::vector<std::string>& names);
  // false: Request no longer waits for a clip a worker is making. Default true.
  static void SetRequestsWait(bool wait);
  // Clips asked for or prepared that are not made yet.
  [[nodiscard]] static int inMaking();
};

}  // namespace engine
