/*
 * Plays a finished Score from any frame. Read continues where the last read ended, or calls Seek
 * to rebuild the set of ringing notes when the position jumps. ReadPiece then starts the notes
 * due, mixes the sounding ones and drops those that are done. The pair repeat_ and event_ always
 * points at the next note to begin.
 */
#include "platform/audio/synth/ScoreStream.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace engine::synth {

ScoreStream::ScoreStream(std::string name, std::shared_ptr<const Score> score)
    : name_(std::move(name)), score_(std::move(score)) {
  assert(score_ && score_->finished() && "a stream plays a finished score");
}

size_t ScoreStream::heldBytes() const { return note_.capacity() * sizeof(float); }

void ScoreStream::Read(long long frame, float* out, int frames) {
  if (note_.empty()) {
    // Once, at the first read: nothing is held for a piece that never plays.
    note_.resize(kMaxRead);
    sounding_.reserve(score_->mostAtOnce());
  }
  // next_ starts at -1, so a first read at frame 0 seeks too. The scratch buffer must be sized
  // before this, as Seek renders into it.
  if (frame != next_) Seek(std::max(0LL, frame));
  while (frames > 0) {
    const int piece = std::min(frames, kMaxRead);
    ReadPiece(out, piece);
    out += piece;
    frames -= piece;
  }
}

void ScoreStream::Begin(long long start, const ScoreEvent& event) { sounding_.push_back({start, NoteVoice(event)}); }

void ScoreStream::Seek(long long frame) {
  sounding_.clear();
  next_ = frame;
  // The notes still ringing at frame, in the order they began, played on to
  // there; then on from the first that starts there or later.
  const long long period = score_->period();
  const std::span<const ScoreEvent> events = score_->events();
  // No note that began before this repeat can still ring. With period 100, longest 30 and frame
  // 210 this is 1: a note of 30 frames at 90 in repeat 1 runs from 190 to 220 and is still heard.
  const long long firstRepeat = std::max(0LL, (frame - score_->longest()) / period);
  for (long long r = firstRepeat; r <= frame / period; ++r)
    for (const ScoreEvent& e : events) {
      const long long start = r * period + e.frame;
      if (start >= frame) break;
      if (start + e.frames <= frame) continue;
      Begin(start, e);
      // The output is thrown away; rendering is what moves the voice's envelope and oscillators or
      // filters on to frame. Runs are capped at the size of note_.
      for (long long skip = frame - start; skip > 0; skip -= kMaxRead)
        sounding_.back().voice.Render(note_.data(), std::min<long long>(skip, kMaxRead));
    }
  repeat_ = frame / period;
  event_ = 0;
  while (event_ < events.size() && repeat_ * period + events[event_].frame < frame) ++event_;
}

void ScoreStream::ReadPiece(float* out, int frames) {
  const std::span<const ScoreEvent> events = score_->events();
  const long long period = score_->period();
  const long long end = next_ + frames;
  // With no events the index would wrap forever, so an empty score goes straight to silence.
  while (!events.empty()) {
    if (event_ == events.size()) {
      ++repeat_;
      event_ = 0;
    }
    const long long start = repeat_ * period + events[event_].frame;
    if (start >= end) break;
    Begin(start, events[event_]);
    ++event_;
  }
  std::fill(out, out + frames, 0.0f);
  for (Sounding& s : sounding_) {
    // A note that starts inside this piece is mixed in from its own first frame: with next_ at
    // 1000 and a start of 1010, the offset is 10.
    const long long offset = std::max(0LL, s.start - next_);
    const long long n = std::min(s.voice.left(), static_cast<long long>(frames) - offset);
    s.voice.Render(note_.data(), n);
    for (long long i = 0; i < n; ++i) out[offset + i] += note_[static_cast<size_t>(i)];
  }
  std::erase_if(sounding_, [](const Sounding& s) { return s.voice.left() == 0; });
  // Applied after the sum, as in RenderWhole; scaling each note instead would round differently.
  const float gain = score_->gain();
  for (int i = 0; i < frames; ++i) out[i] *= gain;
  next_ = end;
}

}  // namespace engine::synth
