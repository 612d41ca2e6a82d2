// NullAudioDevice: the headless audio device. Nothing is heard; Advance
// pulls the frame's worth of sound from the mixer and drops it, so sources
// play, end and loop on the game clock exactly as on a speaker.
#pragma once
#include "platform/audio/AudioDevice.h"
#include "platform/audio/SilentOutput.h"

namespace engine {

class NullAudioDevice final : public AudioDevice {
 public:
  void Open(Mixer& mixer) override { mixer_ = &mixer; }
  void Close() override { mixer_ = nullptr; }
  void Advance(double seconds) override;
  [[nodiscard]] bool isAudible() const override { return false; }

 private:
  Mixer* mixer_ = nullptr;
  SilentOutput output_;
};

}  // namespace engine
