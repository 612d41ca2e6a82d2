// AudioDevice: where the mixer's sound goes. The app opens one device with
// the mixer and calls Advance once per frame with the frame's time.
//
// A device with its own clock (a sound card) pulls the mixer from its own
// thread and ignores Advance. A device without one (headless runs, or a
// machine whose sound card could not be opened) pulls that many frames in
// Advance and throws them away, so sources start, end and loop on the same
// schedule as on a speaker: isPlaying and positions mean the same thing
// everywhere.
#pragma once

namespace engine {

class Mixer;

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  virtual void Open(Mixer& mixer) = 0;       // start playing mixer; never fails, at worst it stays silent
  virtual void Close() = 0;                  // stop pulling; safe when not open
  virtual void Advance(double seconds) = 0;  // once per frame, with the frame's real time
  [[nodiscard]] virtual bool isAudible() const = 0;  // sound reaches a speaker
};

}  // namespace engine
