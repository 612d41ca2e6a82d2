/*
 * Collects tones and noise hits as events placed by frame, then plays them back through NoteVoice.
 * Add only appends; Finish wraps the starts into one period, sorts them and works out the longest
 * note and the peak overlap. RenderWhole relies on both the order and the longest length, so
 * Finish must come after the last Add.
 */
#include "platform/audio/synth/Score.h"

#include <algorithm>
#include <cassert>

#include "platform/audio/synth/Wave.h"

namespace engine::synth {

Score::Score(double seconds, float gain) : period_(std::max<long long>(1, SecondsToFrames(seconds))), gain_(gain) {}

void Score::Add(Tone tone) {
  ScoreEvent e;
  e.frame = SecondsToFrames(tone.start);
  // The event's frame now holds the position, so the tone itself begins at 0.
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

// The double remainder also brings negative starts into range: with a period of 100, frame 130
// becomes 30 and frame -30 becomes 70.
void Score::Finish() {
  // Notes written past the end come round at the start of the next time through.
  for (ScoreEvent& e : events_) e.frame = ((e.frame % period_) + period_) % period_;
  // Stable, so notes on the same frame keep the order they were added; float sums depend on that
  // order.
  std::stable_sort(events_.begin(), events_.end(),
                   [](const ScoreEvent& a, const ScoreEvent& b) { return a.frame < b.frame; });
  longest_ = 0;
  for (const ScoreEvent& e : events_) longest_ = std::max(longest_, e.frames);
  // Over two times through, so notes ringing on round the repeat are counted too.
  std::vector<std::pair<long long, int>> edges;
  for (long long r = 0; r < 2; ++r)
    for (const ScoreEvent& e : events_) {
      edges.emplace_back(r * period_ + e.frame, 1);
      edges.emplace_back(r * period_ + e.frame + e.frames, -1);
    }
  std::sort(edges.begin(), edges.end());  // an end before a start at the same frame
  long long sounding = 0;
  mostAtOnce_ = 0;
  for (const auto& [frame, step] : edges) {
    sounding += step;
    // A note of zero frames sorts its end before its own start, so the count can dip to -1;
    // unclamped, the cast would make that a huge size.
    mostAtOnce_ = std::max(mostAtOnce_, static_cast<size_t>(std::max(0LL, sounding)));
  }
  finished_ = true;
}

// Both branches are wrapped in the variant type because the conditional needs one common type.
NoteVoice::NoteVoice(const ScoreEvent& event)
    : voice_(event.noise ? std::variant<ToneVoice, NoiseVoice>(NoiseVoice(event.hit))
                         : std::variant<ToneVoice, NoiseVoice>(ToneVoice(event.tone))) {}

void NoteVoice::Render(float* out, long long frames) {
  std::visit([&](auto& v) { v.Render(out, frames); }, voice_);
}

long long NoteVoice::left() const {
  return std::visit([](const auto& v) { return v.left(); }, voice_);
}

std::vector<float> RenderWhole(const Score& score, long long frames) {
  assert(score.finished() && "a score plays once finished");
  std::vector<float> out(static_cast<size_t>(std::max<long long>(0, frames)), 0.0f);
  std::vector<float> note(static_cast<size_t>(score.longest()));
  for (long long start = 0; start < frames; start += score.period())
    for (const ScoreEvent& e : score.events()) {
      const long long at = start + e.frame;
      // Starts are sorted, so no later event of this repeat can fall inside the range either.
      if (at >= frames) break;
      NoteVoice(e).Render(note.data(), e.frames);
      const long long n = std::min(e.frames, frames - at);
      for (long long i = 0; i < n; ++i) out[static_cast<size_t>(at + i)] += note[static_cast<size_t>(i)];
    }
  for (float& s : out) s *= score.gain();
  return out;
}

}  // namespace engine::synth
