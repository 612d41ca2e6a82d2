// ScoreStream: plays a Score as it is heard, repeating. Each note is
// rendered whole when the reading reaches its start and added to a ring of
// samples that reaches as far ahead as the longest note rings, so what the
// stream holds is one buffer and one note long (about a quarter of a
// megabyte for the game's pieces) however long the piece. The samples equal
// RenderWhole's, bit for bit, however the reads are cut.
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
  void Seek(long long frame);
  void AddNote(long long start, const ScoreEvent& event, long long from);  // the note's samples from frame from on
  void RenderUntil(long long frame);  // every note that starts before frame is in the ring
  void ReadPiece(float* out, int frames);

  std::string name_;
  std::shared_ptr<const Score> score_;
  std::vector<float> ring_;   // frame f at f % size; frames from next_ on, zero past what notes reach
  std::vector<float> note_;   // one note, rendered
  long long next_ = -1;       // the frame the next read follows on from; -1: none yet
  long long repeat_ = 0;      // the time through of the next note to add
  size_t event_ = 0;          // and its index
};

}  // namespace engine::synth
