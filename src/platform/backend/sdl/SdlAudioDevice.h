// SdlAudioDevice: plays the mixer through SDL2's audio. SDL calls back on
// its own thread for 512 stereo float frames at 48 kHz (about 11 ms, so a
// tap's sound starts within a frame); SDL converts if the card wants another
// format. If no card can be opened it logs one warning and carries on as a
// silent device that advances the mixer with the frame time, so the game
// behaves the same without sound; what the sound libraries themselves print
// while probing is kept off the terminal. SDL stays in the .cpp.
#pragma once
#include <cstdint>
#include <string>
#include <thread>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/SilentOutput.h"

namespace engine {

class SdlAudioDevice final : public AudioDevice {
 public:
  static constexpr int kBufferFrames = 512;

  SdlAudioDevice() = default;
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  void Open(Mixer& mixer) override;
  void Close() override;
  void Advance(double seconds) override;  // only while silent
  [[nodiscard]] bool isAudible() const override { return device_ != 0; }

 private:
  std::string OpenDevice();  // "" once playing, else SDL's reason
  void StopSubsystem();      // after a failed open, without waiting for it
  static void Fill(void* self, uint8_t* stream, int bytes);  // SDL's callback, on SDL's thread

  Mixer* mixer_ = nullptr;
  uint32_t device_ = 0;            // SDL's id; 0 while silent
  bool ownsSubsystem_ = false;     // we started SDL's audio, so we stop it
  std::thread stopping_;           // SDL's audio stopping after a failed open
  SilentOutput silent_;
};

}  // namespace engine
