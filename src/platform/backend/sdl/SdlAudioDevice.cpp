#include "platform/backend/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/audio/Mixer.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

// The sound libraries under SDL print their own complaints to stderr while
// they probe for a card (a machine without one gets a screen of them). Our
// one log line says what matters, so their output is sent nowhere while the
// device opens. Main thread only, and nothing else writes meanwhile.
class QuietStderr {
 public:
  QuietStderr() {
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY);
    if (saved_ >= 0 && nowhere >= 0) ::dup2(nowhere, STDERR_FILENO);
    if (nowhere >= 0) ::close(nowhere);
  }
  ~QuietStderr() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace

SdlAudioDevice::~SdlAudioDevice() { Close(); }

void SdlAudioDevice::Open(Mixer& mixer) {
  Close();
  mixer_ = &mixer;
  std::string problem;
  {
    QuietStderr quiet;
    problem = OpenDevice();
  }
  if (!problem.empty()) Debug::LogWarning("Audio: no sound device (" + problem + "); playing silently");
}

std::string SdlAudioDevice::OpenDevice() {
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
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
    std::string problem = SDL_GetError();
    if (ownsSubsystem_) StopSubsystem();
    ownsSubsystem_ = false;
    return problem;
  }
  SDL_PauseAudioDevice(device_, 0);
  return "";
}

// Stopping SDL's audio waits for the thread with which it watches for new
// cards, up to 0.1 s with ALSA; after a failed open nothing else of SDL's
// audio is in use, so the game need not wait with it. Close waits, before
// anything else of SDL is stopped.
void SdlAudioDevice::StopSubsystem() {
#if defined(__EMSCRIPTEN__)
  SDL_QuitSubSystem(SDL_INIT_AUDIO);  // no threads in a browser page, and no card watching either
#else
  stopping_ = std::thread([] { SDL_QuitSubSystem(SDL_INIT_AUDIO); });
#endif
}

void SdlAudioDevice::Close() {
  if (stopping_.joinable()) stopping_.join();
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
