#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {
namespace {
// Above the knee the sum bends smoothly toward 1 instead of clipping; the
// curve meets the straight line with the same slope, so there is no kink.
constexpr float kKnee = 0.75f;
// A full-scale gain change, and the fade of a cut-off sound, take 5 ms.
constexpr int kFadeFrames = Mixer::kSampleRate / 200;
constexpr float kGlidePerFrame = 1.0f / kFadeFrames;
// Enough for any device buffer we ask for; Mix grows it only if a device
// asks for more.
constexpr int kReservedFrames = 4096;
constexpr float kSilentStart = 0.001f;  // -60 dBFS

float SoftLimit(float x) {
  const float a = std::fabs(x);
  if (a <= kKnee) return x;
  const float bent = kKnee + (1.0f - kKnee) * std::tanh((a - kKnee) / (1.0f - kKnee));
  return std::copysign(bent, x);
}

float Glide(float gain, float target) {
  if (gain < target) return std::min(gain + kGlidePerFrame, target);
  return std::max(gain - kGlidePerFrame, target);
}

float AsFloat(float sample) { return sample; }
float AsFloat(int16_t sample) { return static_cast<float>(sample) / AudioClip::kPcm16Scale; }

// Adds count samples at a gain gliding toward target; the gain reached.
template <class Sample>
float AddScaled(const Sample* in, float* out, int count, float gain, float target) {
  for (int i = 0; i < count; ++i) {
    if (gain != target) gain = Glide(gain, target);
    out[i] += AsFloat(in[i]) * gain;
  }
  return gain;
}
}  // namespace

Mixer& Mixer::Main() {
  // Leaked on purpose: sources held by objects that die during static
  // destruction must still find their mixer.
  static Mixer* main = new Mixer();
  return *main;
}

Mixer::Mixer() { sum_.reserve(kReservedFrames); }

Mixer::~Mixer() {
  assert(freeSlots_.size() == voices_.size() && "an AudioSource outlived its Mixer");
}

void Mixer::SetMasterVolume(float volume) {
  std::scoped_lock lock(mutex_);
  master_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

float Mixer::masterVolume() const {
  std::scoped_lock lock(mutex_);
  return master_;
}

int Mixer::playingCount() const {
  std::scoped_lock lock(mutex_);
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                        [](const Voice& v) { return v.inUse && v.playing; }));
}

int Mixer::Acquire() {
  int slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<int>(voices_.size());
    voices_.emplace_back();
  }
  voices_[slot] = Voice{};
  voices_[slot].inUse = true;
  return slot;
}

void Mixer::Release(int slot) {
  voices_[slot] = Voice{};  // drops the clip
  freeSlots_.push_back(slot);
}

void Mixer::Mix(float* interleavedStereo, int frames) {
  if (interleavedStereo == nullptr || frames <= 0) return;
  std::scoped_lock lock(mutex_);
  if (static_cast<int>(sum_.size()) < frames) sum_.resize(frames);
  std::fill(sum_.begin(), sum_.begin() + frames, 0.0f);
  for (Voice& v : voices_) {
    if (!v.inUse) continue;
    if (v.tailLeft > 0) MixTail(v, frames);
    if (!v.clip) v.Arrive();
    if (v.playing && v.clip) MixVoice(v, frames);
  }
  for (int i = 0; i < frames; ++i) {
    const float s = SoftLimit(sum_[i] * master_);
    interleavedStereo[2 * i] = s;
    interleavedStereo[2 * i + 1] = s;
  }
}

void Mixer::Voice::Cut() {
  if (!playing || !clip || gain == 0.0f) return;  // nothing sounding: no tail
  // The old clip is kept by the game thread's side (here), so the audio
  // thread never drops the last reference to a clip and frees it.
  tailClip = clip;
  tailPosition = position;
  tailLoops = loop;
  tailLeft = kFadeFrames;
  tailGain = gain;
}

void Mixer::Voice::Arrive() {
  if (clip || !pending) return;
  clip = pending->clip();
  if (clip && playing) Begin();
}

void Mixer::Voice::Begin() {
  position = 0;
  playing = clip && !clip->empty();
  // A clip that opens on silence starts at full level at once; one that
  // opens mid-sound (a music loop, whose start joins its end rather than
  // silence) fades in over 5 ms instead of jumping.
  const bool opensSilent = playing && std::fabs(clip->at(0)) <= kSilentStart;
  gain = opensSilent ? target() : 0.0f;
}

void Mixer::MixTail(Voice& v, int frames) {
  const AudioClip& data = *v.tailClip;
  const int length = data.frames();
  const int n = std::min(frames, v.tailLeft);
  for (int i = 0; i < n; ++i) {
    if (v.tailPosition >= length) {
      if (!v.tailLoops) {
        v.tailLeft = 0;  // a one-shot's end is silent: nothing left to fade
        return;
      }
      v.tailPosition = 0;
    }
    const float fade = static_cast<float>(v.tailLeft - i) / kFadeFrames;
    sum_[i] += data.at(v.tailPosition++) * v.tailGain * fade;
  }
  v.tailLeft -= n;
}

void Mixer::MixVoice(Voice& v, int frames) {
  const AudioClip& clip = *v.clip;
  const int length = clip.frames();
  int done = 0;
  while (done < frames) {
    const int chunk = std::min(frames - done, length - v.position);
    const float target = v.target();
    if (v.gain != 0.0f || target != 0.0f) {
      float* out = sum_.data() + done;
      if (clip.samples.empty())
        v.gain = AddScaled(clip.pcm16.data() + v.position, out, chunk, v.gain, target);
      else
        v.gain = AddScaled(clip.samples.data() + v.position, out, chunk, v.gain, target);
    }
    v.position += chunk;
    done += chunk;
    if (v.position >= length) {
      v.position = 0;
      if (!v.loop) {
        v.playing = false;
        return;
      }
    }
  }
}

}  // namespace engine
