// ScoreStream: plays a Score as it is heard, repeating. A note starts
// sounding when the reading reaches its first frame and is rendered a
// buffer at a time after that (NoteVoice), so the stream holds one buffer of
// samples and the state of the notes sounding now, a few kilobytes however
// long the piece. The samples equal RenderWhole's, bit for bit, however the
// reads are cut: each note's samples are the same in runs as whole, and they
// are added in the same order.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioStream.h"
#include "platform/audio/synth/Score.h"

namespace engine::synth {

class ScoreStream final : public AudioStream {
 public:
  static constexpr int kMaxRead = 1024;  // longer reads are taken in pieces of this size

  ScoreStream(std::string name, std::shared_ptr<const Score> score);  // a finished score

  [[nodiscard]] const std::string& name() const override { return name_; }
  [[nodiscard]] long long period() const override { return score_->period(); }
  void Read(long long frame, float* out, int frames) override;
  [[nodiscard]] size_t heldBytes() const override;

 private:
  struct Sounding {
    long long start;  // its first frame, repeats counted
    NoteVoice voice;
  };

  void Seek(long long frame);
  void Begin(long long start, const ScoreEvent& event);
  void ReadPiece(float* out, int frames);

  std::string name_;
  std::shared_ptr<const Score> score_;
  std::vector<Sounding> sounding_;  // in the order they began
  std::vector<float> note_;         // one note's run
  long long next_ = -1;  // the frame the next read follows on from; -1: none yet
  long long repeat_ = 0; // the time through of the next note to begin
  size_t event_ = 0;     // and its index
};

}  // namespace engine::synth
