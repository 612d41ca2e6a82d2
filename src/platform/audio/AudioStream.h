// AudioStream: a sound too long to hold as samples (the music), made as it
// plays. A source given a stream plays it from its first frame and on
// round its repeats; the mixer reads it on its own thread, under its lock,
// a buffer at a time, so reading must not block, log or (once started)
// allocate. Mono at 48 kHz, like every clip. Depends on nothing.
#pragma once
#include <memory>
#include <string>

namespace engine {

class AudioStream {
 public:
  virtual ~AudioStream() = default;

  [[nodiscard]] virtual const std::string& name() const = 0;
  [[nodiscard]] virtual long long period() const = 0;  // frames before it repeats exactly
  // The next frames from frame on (counted from the first play, repeats
  // included), overwriting out. A read that follows on from the last one is
  // the cheap case; any other frame is found afresh.
  virtual void Read(long long frame, float* out, int frames) = 0;
  // PCM it holds now, in bytes (what it renders ahead).
  [[nodiscard]] virtual size_t heldBytes() const = 0;
};

using AudioStreamPtr = std::shared_ptr<AudioStream>;

}  // namespace engine
