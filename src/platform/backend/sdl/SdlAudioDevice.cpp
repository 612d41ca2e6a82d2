#include "platform/backend/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include <string>

#include "platform/audio/Mixer.h"
#include "platform/core/Log.h"

namespace engine {

SdlAudioDevice::~SdlAudioDevice() { Close(); }

void SdlAudioDevice::Open(Mixer& mixer) {
  Close();
  mixer_ = &mixer;
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Debug::LogWarning(std::string("Audio: no sound device (") + SDL_GetError() + "); playing silently");
      return;
    }
    ownsSubsystem_ = true;
  }
  SDL_AudioSpec want{};
  want.freq = Mixer::kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = Mixer::kChannels;
  want.samples = kBufferFrames;
  want.callback = &SdlAudioDevice::Fill;
  want.userdata = this;
  SDL_AudioSpec have{};
  // No allowed changes: SDL converts to whatever the card takes, so the
  // callback always sees our own format.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    Debug::LogWarning(std::string("Audio: no sound device (") + SDL_GetError() + "); playing silently");
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ownsSubsystem_ = false;
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
}

void SdlAudioDevice::Close() {
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);  // returns once the callback has finished
    device_ = 0;
  }
  if (ownsSubsystem_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ownsSubsystem_ = false;
  }
  mixer_ = nullptr;
}

void SdlAudioDevice::Advance(double seconds) {
  if (device_ == 0 && mixer_ != nullptr) silent_.Pull(*mixer_, seconds);
}

void SdlAudioDevice::Fill(void* self, uint8_t* stream, int bytes) {
  auto* device = static_cast<SdlAudioDevice*>(self);
  const int frames = bytes / static_cast<int>(sizeof(float) * Mixer::kChannels);
  device->mixer_->Mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace engine
