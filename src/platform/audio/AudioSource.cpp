#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/core/Log.h"

namespace engine {
namespace {
constexpr float kSilent = 0.001f;  // -60 dBFS

float ClampVolume(float volume) {
  if (std::isnan(volume)) {
    Debug::LogWarning("Audio: volume is not a number; using 0");
    return 0.0f;
  }
  return std::clamp(volume, 0.0f, 1.0f);
}
}  // namespace

AudioSource::AudioSource(Mixer& mixer) : mixer_(&mixer) {
  std::scoped_lock lock(mixer_->mutex_);
  slot_ = mixer_->Acquire();
}

AudioSource::~AudioSource() {
  std::scoped_lock lock(mixer_->mutex_);
  mixer_->Release(slot_);
}

void AudioSource::SetClip(ClipPtr clip) {
  if (clip && clip->sampleRate != Mixer::kSampleRate) {
    Debug::LogWarning("Audio: clip '" + clip->name + "' is at " + std::to_string(clip->sampleRate) +
                      " Hz, the mixer plays only " + std::to_string(Mixer::kSampleRate) + " Hz; clip not set");
    return;
  }
  std::scoped_lock lock(mixer_->mutex_);
  Mixer::Voice& v = mixer_->voices_[slot_];
  v.Cut();
  v.clip = std::move(clip);
  v.playing = false;
  v.position = 0;
}

ClipPtr AudioSource::clip() const {
  std::scoped_lock lock(mixer_->mutex_);
  return mixer_->voices_[slot_].clip;
}

void AudioSource::SetVolume(float volume) {
  volume = ClampVolume(volume);
  std::scoped_lock lock(mixer_->mutex_);
  mixer_->voices_[slot_].volume = volume;
}

float AudioSource::volume() const {
  std::scoped_lock lock(mixer_->mutex_);
  return mixer_->voices_[slot_].volume;
}

void AudioSource::SetLoop(bool loop) {
  std::scoped_lock lock(mixer_->mutex_);
  mixer_->voices_[slot_].loop = loop;
}

bool AudioSource::loop() const {
  std::scoped_lock lock(mixer_->mutex_);
  return mixer_->voices_[slot_].loop;
}

void AudioSource::SetMute(bool mute) {
  std::scoped_lock lock(mixer_->mutex_);
  mixer_->voices_[slot_].mute = mute;
}

bool AudioSource::mute() const {
  std::scoped_lock lock(mixer_->mutex_);
  return mixer_->voices_[slot_].mute;
}

void AudioSource::Play() {
  std::scoped_lock lock(mixer_->mutex_);
  Mixer::Voice& v = mixer_->voices_[slot_];
  v.Cut();
  v.position = 0;
  v.playing = v.clip && !v.clip->empty();
  // A clip that opens on silence starts at full level at once; one that
  // opens mid-sound (a music loop, whose start joins its end rather than
  // silence) fades in over 5 ms instead of jumping.
  const bool opensSilent = v.playing && std::fabs(v.clip->at(0)) <= kSilent;
  v.gain = opensSilent ? v.target() : 0.0f;
}

void AudioSource::Stop() {
  std::scoped_lock lock(mixer_->mutex_);
  Mixer::Voice& v = mixer_->voices_[slot_];
  v.Cut();
  v.playing = false;
  v.position = 0;
}

bool AudioSource::isPlaying() const {
  std::scoped_lock lock(mixer_->mutex_);
  return mixer_->voices_[slot_].playing;
}

int AudioSource::timeSamples() const {
  std::scoped_lock lock(mixer_->mutex_);
  return mixer_->voices_[slot_].position;
}

float AudioSource::time() const { return static_cast<float>(timeSamples()) / static_cast<float>(Mixer::kSampleRate); }

}  // namespace engine
