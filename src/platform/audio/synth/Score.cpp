#include "platform/audio/synth/Score.h"

#include <algorithm>
#include <cassert>

#include "platform/audio/synth/Wave.h"

namespace engine::synth {

Score::Score(double seconds, float gain) : period_(std::max<long long>(1, SecondsToFrames(seconds))), gain_(gain) {}

void Score::Add(Tone tone) {
  ScoreEvent e;
  e.frame = SecondsToFrames(tone.start);
  tone.start = 0;
  e.frames = ToneFrames(tone);
  e.tone = tone;
  events_.push_back(e);
  finished_ = false;
}

void Score::Add(NoiseHit hit) {
  ScoreEvent e;
  e.frame = SecondsToFrames(hit.start);
  hit.start = 0;
  e.frames = NoiseFrames(hit);
  e.noise = true;
  e.hit = hit;
  events_.push_back(e);
  finished_ = false;
}

void Score::Finish() {
  // Notes written past the end come round at the start of the next time through.
  for (ScoreEvent& e : events_) e.frame = ((e.frame % period_) + period_) % period_;
  std::stable_sort(events_.begin(), events_.end(),
                   [](const ScoreEvent& a, const ScoreEvent& b) { return a.frame < b.frame; });
  longest_ = 0;
  for (const ScoreEvent& e : events_) longest_ = std::max(longest_, e.frames);
  finished_ = true;
}

void Score::Render(const ScoreEvent& event, float* out) {
  if (event.noise)
    RenderNoise(event.hit, out);
  else
    RenderTone(event.tone, out);
}

std::vector<float> RenderWhole(const Score& score, long long frames) {
  assert(score.finished() && "a score plays once finished");
  std::vector<float> out(static_cast<size_t>(std::max<long long>(0, frames)), 0.0f);
  std::vector<float> note(static_cast<size_t>(score.longest()));
  for (long long start = 0; start < frames; start += score.period())
    for (const ScoreEvent& e : score.events()) {
      const long long at = start + e.frame;
      if (at >= frames) break;
      Score::Render(e, note.data());
      const long long n = std::min(e.frames, frames - at);
      for (long long i = 0; i < n; ++i) out[static_cast<size_t>(at + i)] += note[static_cast<size_t>(i)];
    }
  for (float& s : out) s *= score.gain();
  return out;
}

}  // namespace engine::synth
