/*
 * Passes each call on a source to its voice in the mixer, found afresh by slot number while the
 * mixer's lock is held. Calls that replace, restart or stop a sound first have the voice Cut what
 * it is playing, which hands a sounding voice's sound to a fading tail, and only then overwrite
 * its state.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/core/Log.h"

namespace engine {
namespace {
float ClampVolume(float volume) {
  // std::clamp would hand NaN back, since its comparisons with it are false, and NaN would spread
  // into the mixed sum.
  if (std::isnan(volume)) {
    Debug::LogWarning("Audio: volume is not a number; using 0");
    return 0.0f;
  }
  return std::clamp(volume, 0.0f, 1.0f);
}
}  // namespace

AudioSource::AudioSource(Mixer& mixer) : mixer_(&mixer) {
  std::scoped_lock lock(mixer_->mutex_);
  // A slot number stays valid when Acquire grows the vector of voices; a kept pointer into it
  // might not.
  slot_ = mixer_->Acquire();
}

AudioSource::~AudioSource() {
  std::scoped_lock lock(mixer_->mutex_);
  mixer_->Release(slot_);
}

void AudioSource::SetClip(ClipPtr clip) {
  // Checked before anything is cut, so a refused clip leaves the present sound playing. A null
  // clip passes and empties the source.
  if (clip && clip->sampleRate != Mixer::kSampleRate) {
    Debug::LogWarning("Audio: clip '" + clip->name + "' is at " + std::to_string(clip->sampleRate) +
                      " Hz, the mixer plays only " + std::to_string(Mixer::kSampleRate) + " Hz; clip not set");
    return;
  }
  std::scoped_lock lock(mixer_->mutex_);
  Mixer::Voice& v = mixer_->voices_[slot_];
  // Has to precede the assignments: the tail takes its clip, position and gain from the voice as
  // it stands.
  v.Cut(mixer_->report_);
  v.clip = std::move(clip);
  v.pending = nullptr;
  v.stream = nullptr;
  v.playing = false;
  v.position = 0;
}

void AudioSource::SetClip(PendingClipPtr clip) {
  std::scoped_lock lock(mixer_->mutex_);
  Mixer::Voice& v = mixer_->voices_[slot_];
  v.Cut(mixer_->report_);
  v.clip = nullptr;
  v.pending = std::move(clip);
  v.stream = nullptr;
  v.playing = false;
  v.position = 0;
  // Samples that are already made are taken at once; with playing false this does not start them.
  v.Arrive();
}

void AudioSource::SetStream(AudioStreamPtr stream) {
  std::scoped_lock lock(mixer_->mutex_);
  Mixer::Voice& v = mixer_->voices_[slot_];
  v.Cut(mixer_->report_);
  v.clip = nullptr;
  v.pending = nullptr;
  v.stream = std::move(stream);
  v.playing = false;
  v.position = 0;
  v.streamFrame = 0;
}

AudioStreamPtr AudioSource::stream() const {
  std::scoped_lock lock(mixer_->mutex_);
  return mixer_->voices_[slot_].stream;
}

ClipPtr AudioSource::clip() const {
  std::scoped_lock lock(mixer_->mutex_);
  const Mixer::Voice& v = mixer_->voices_[slot_];
  if (v.clip || !v.pending) return v.clip;
  // The clip may be made before the voice has picked it up, so the promise is asked directly.
  return v.pending->clip();
}

bool AudioSource::hasClip() const {
  std::scoped_lock lock(mixer_->mutex_);
  const Mixer::Voice& v = mixer_->voices_[slot_];
  return v.clip || v.pending || v.stream;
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
  v.Cut(mixer_->report_);
  v.Arrive();
  if (v.clip || v.stream) {
    v.Begin();
  } else {
    v.position = 0;
    v.playing = v.pending != nullptr;  // Arrive begins it once the samples are made
  }
}

void AudioSource::Stop() {
  std::scoped_lock lock(mixer_->mutex_);
  Mixer::Voice& v = mixer_->voices_[slot_];
  v.Cut(mixer_->report_);
  v.playing = false;
  v.position = 0;
  v.streamFrame = 0;
}

bool AudioSource::isPlaying() const {
  std::scoped_lock lock(mixer_->mutex_);
  return mixer_->voices_[slot_].playing;
}

int AudioSource::timeSamples() const {
  std::scoped_lock lock(mixer_->mutex_);
  const Mixer::Voice& v = mixer_->voices_[slot_];
  // A looping stream's frame counts on through its repeats: frame 1,000,000 with a period of
  // 480,000 gives 40,000.
  return v.stream ? static_cast<int>(v.streamFrame % v.stream->period()) : v.position;
}

float AudioSource::time() const { return static_cast<float>(timeSamples()) / static_cast<float>(Mixer::kSampleRate); }

}  // namespace engine
