#include "platform/audio/synth/ScoreStream.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace engine::synth {

ScoreStream::ScoreStream(std::string name, std::shared_ptr<const Score> score)
    : name_(std::move(name)), score_(std::move(score)) {
  assert(score_ && score_->finished() && "a stream plays a finished score");
  ring_.assign(static_cast<size_t>(kMaxRead + score_->longest()), 0.0f);
  note_.assign(static_cast<size_t>(score_->longest()), 0.0f);
}

size_t ScoreStream::heldBytes() const { return (ring_.size() + note_.size()) * sizeof(float); }

void ScoreStream::Read(long long frame, float* out, int frames) {
  if (frame != next_) Seek(std::max(0LL, frame));
  while (frames > 0) {
    const int piece = std::min(frames, kMaxRead);
    ReadPiece(out, piece);
    out += piece;
    frames -= piece;
  }
}

void ScoreStream::Seek(long long frame) {
  std::fill(ring_.begin(), ring_.end(), 0.0f);
  next_ = frame;
  // The notes still ringing at frame, in the order they were begun; then on
  // from the first that starts there or later.
  const long long period = score_->period();
  const std::span<const ScoreEvent> events = score_->events();
  const long long firstRepeat = std::max(0LL, (frame - score_->longest()) / period);
  for (long long r = firstRepeat; r <= frame / period; ++r)
    for (const ScoreEvent& e : events) {
      const long long start = r * period + e.frame;
      if (start >= frame) break;
      if (start + e.frames > frame) AddNote(start, e, frame);
    }
  repeat_ = frame / period;
  event_ = 0;
  while (event_ < events.size() && repeat_ * period + events[event_].frame < frame) ++event_;
}

void ScoreStream::AddNote(long long start, const ScoreEvent& event, long long from) {
  Score::Render(event, note_.data());
  const long long size = static_cast<long long>(ring_.size());
  for (long long i = std::max(0LL, from - start); i < event.frames; ++i)
    ring_[static_cast<size_t>((start + i) % size)] += note_[static_cast<size_t>(i)];
}

void ScoreStream::RenderUntil(long long frame) {
  const std::span<const ScoreEvent> events = score_->events();
  if (events.empty()) return;
  const long long period = score_->period();
  for (;;) {
    if (event_ == events.size()) {
      ++repeat_;
      event_ = 0;
    }
    const long long start = repeat_ * period + events[event_].frame;
    if (start >= frame) return;
    AddNote(start, events[event_], start);
    ++event_;
  }
}

void ScoreStream::ReadPiece(float* out, int frames) {
  RenderUntil(next_ + frames);
  const size_t size = ring_.size();
  const float gain = score_->gain();
  for (int i = 0; i < frames; ++i) {
    float& slot = ring_[static_cast<size_t>((next_ + i) % static_cast<long long>(size))];
    out[i] = slot * gain;
    slot = 0.0f;  // free for the notes that reach it later
  }
  next_ += frames;
}

}  // namespace engine::synth
