// Score: a piece of music as the notes it sounds (tones and noise hits,
// each placed at its first frame), not as samples, so a piece of minutes
// costs kilobytes; ScoreStream plays it, repeating, as it is heard. Every
// note is rendered whole, on its own, and added where it falls, in the order
// of their starts (ties in the order added); the same order everywhere is
// what makes a piece played in chunks equal to the piece rendered whole.
//
// Build it with Add, then Finish once; only a finished score plays.
#pragma once
#include <span>
#include <variant>
#include <vector>

#include "platform/audio/synth/NoiseHit.h"
#include "platform/audio/synth/Tone.h"

namespace engine::synth {

struct ScoreEvent {
  long long frame = 0;   // where it starts in the piece
  long long frames = 0;  // how long it sounds
  bool noise = false;    // a NoiseHit, else a Tone
  Tone tone;             // its start left at 0
  NoiseHit hit;
};

class Score {
 public:
  Score(double seconds, float gain);  // the length of one time through, and the level it plays at

  void Add(Tone tone);   // at tone.start
  void Add(NoiseHit hit);  // at hit.start
  void Finish();         // orders the notes by their start

  [[nodiscard]] long long period() const { return period_; }    // frames before it repeats
  [[nodiscard]] float gain() const { return gain_; }
  [[nodiscard]] long long longest() const { return longest_; }  // the longest note, in frames
  [[nodiscard]] size_t mostAtOnce() const { return mostAtOnce_; }  // notes sounding together, at most
  [[nodiscard]] bool finished() const { return finished_; }
  [[nodiscard]] std::span<const ScoreEvent> events() const { return events_; }

 private:
  std::vector<ScoreEvent> events_;
  long long period_;
  float gain_;
  long long longest_ = 0;
  size_t mostAtOnce_ = 0;
  bool finished_ = false;
};

// One note of a score being played, a run at a time.
class NoteVoice {
 public:
  explicit NoteVoice(const ScoreEvent& event);
  void Render(float* out, long long frames);  // the next frames (no further than its end), overwriting out
  [[nodiscard]] long long left() const;

 private:
  std::variant<ToneVoice, NoiseVoice> voice_;
};

// frames of the piece from its first, repeats included, in one go: what a
// ScoreStream started there plays.
[[nodiscard]] std::vector<float> RenderWhole(const Score& score, long long frames);

}  // namespace engine::synth
