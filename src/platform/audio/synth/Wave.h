// Wave: the sample buffer a recipe writes its sound into, at the clip rate.
// A looping wave is circular: whatever is written past its end (the tail of
// a note that rings over the loop point) lands at its start, so the loop's
// end flows into its start with no seam. A one-shot wave drops it instead.
#pragma once
#include <vector>

namespace engine::synth {

class Wave {
 public:
  Wave(double seconds, bool loops);

  void Add(long long frame, float value);  // mixes value in at frame (frames before 0 are dropped)
  [[nodiscard]] bool loops() const { return loops_; }
  [[nodiscard]] long long frames() const { return static_cast<long long>(samples_.size()); }
  [[nodiscard]] std::vector<float>& samples() { return samples_; }

 private:
  std::vector<float> samples_;
  bool loops_;
};

[[nodiscard]] long long SecondsToFrames(double seconds);  // rounded to the nearest frame

}  // namespace engine::synth
