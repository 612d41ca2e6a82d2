#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {
namespace {
// Above the knee the sum bends smoothly toward the ceiling instead of
// clipping; the curve meets the straight line with the same slope, so there
// is no kink. The ceiling sits 1.2 dB under full scale, so even the bent
// sum leaves room for the peaks that form between samples (-1 dBTP).
constexpr float kKnee = 0.8f;       // -1.9 dBFS
constexpr float kCeiling = 0.87f;   // -1.2 dBFS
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
  const float bent = kKnee + (kCeiling - kKnee) * std::tanh((a - kKnee) / (kCeiling - kKnee));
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

Mixer::Mixer() {
  sum_.reserve(kReservedFrames);
  read_.reserve(kReservedFrames);
}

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

Mixer::LimiterReport Mixer::limiterReport() const {
  std::scoped_lock lock(mutex_);
  return report_;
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
    if (v.playing && v.stream) MixStream(v, frames);
    else if (v.playing && v.clip) MixVoice(v, frames);
  }
  bool limited = false;
  for (int i = 0; i < frames; ++i) {
    const float s = SoftLimit(sum_[i] * master_);
    limited = limited || std::fabs(s) > kKnee;
    interleavedStereo[2 * i] = s;
    interleavedStereo[2 * i + 1] = s;
  }
  if (limited)
    for (Voice& v : voices_)
      if (v.inUse && v.playing && v.clip && !v.loop) v.limited = true;
}

void Mixer::Skip(long long frames) {
  if (frames <= 0) return;
  std::scoped_lock lock(mutex_);
  for (Voice& v : voices_) {
    if (!v.inUse) continue;
    v.tailLeft = 0;
    v.tailClip = nullptr;
    if (!v.clip) v.Arrive();
    if (!v.sounds()) continue;
    v.gain = v.target();
    if (v.stream) {
      v.streamFrame += frames;
      if (!v.loop && v.streamFrame >= v.stream->period()) {
        v.playing = false;
        v.streamFrame = 0;
      }
      continue;
    }
    const long long length = v.clip->frames();
    const long long reached = v.position + frames;
    if (reached < length) {
      v.position = static_cast<int>(reached);
    } else if (v.loop) {
      v.position = static_cast<int>(reached % length);
    } else {
      v.Ended(report_);
      v.position = 0;
      v.playing = false;
    }
  }
}

void Mixer::Voice::Ended(LimiterReport& report) {
  if (playing && clip && !stream && !loop) {
    ++report.effects;
    report.limited += limited ? 1 : 0;
  }
  limited = false;
}

void Mixer::Voice::Cut(LimiterReport& report) {
  const bool sounding = sounds() && gain != 0.0f;
  Ended(report);
  if (!sounding) return;  // nothing heard: no tail
  tailLeft = kFadeFrames;
  tailGain = gain;
  tailPosition = 0;
  if (stream) {
    // What the stream would have played next, read now: the stream itself
    // goes on to whatever the source plays next.
    tailClip = nullptr;
    tailStream.resize(kFadeFrames);
    stream->Read(streamFrame, tailStream.data(), kFadeFrames);
    return;
  }
  // The old clip is kept by the game thread's side (here), so the audio
  // thread never drops the last reference to a clip and frees it.
  tailClip = clip;
  tailPosition = position;
  tailLoops = loop;
}

void Mixer::Voice::Arrive() {
  if (clip || !pending) return;
  clip = pending->clip();
  if (clip && playing) Begin();
}

void Mixer::Voice::Begin() {
  position = 0;
  streamFrame = 0;
  limited = false;
  if (stream) {
    playing = true;
    gain = 0.0f;  // a piece may open mid-note when it comes round: it fades in over 5 ms
    return;
  }
  playing = clip && !clip->empty();
  // A clip that opens on silence starts at full level at once; one that
  // opens mid-sound (a music loop, whose start joins its end rather than
  // silence) fades in over 5 ms instead of jumping.
  const bool opensSilent = playing && std::fabs(clip->at(0)) <= kSilentStart;
  gain = opensSilent ? target() : 0.0f;
}

void Mixer::MixTail(Voice& v, int frames) {
  const int n = std::min(frames, v.tailLeft);
  if (!v.tailClip) {  // a stream's
    const int done = kFadeFrames - v.tailLeft;
    for (int i = 0; i < n; ++i) {
      const float fade = static_cast<float>(v.tailLeft - i) / kFadeFrames;
      sum_[i] += v.tailStream[static_cast<size_t>(done + i)] * v.tailGain * fade;
    }
    v.tailLeft -= n;
    return;
  }
  const AudioClip& data = *v.tailClip;
  const int length = data.frames();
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

void Mixer::MixStream(Voice& v, int frames) {
  AudioStream& stream = *v.stream;
  const long long period = stream.period();
  int done = 0;
  while (done < frames) {
    int chunk = frames - done;
    if (!v.loop) chunk = static_cast<int>(std::min<long long>(chunk, period - v.streamFrame));
    const float target = v.target();
    if (v.gain != 0.0f || target != 0.0f) {
      // Nothing is made while it is silent: muted music is only counted on.
      if (static_cast<int>(read_.size()) < chunk) read_.resize(chunk);
      stream.Read(v.streamFrame, read_.data(), chunk);
      v.gain = AddScaled(read_.data(), sum_.data() + done, chunk, v.gain, target);
    }
    v.streamFrame += chunk;
    done += chunk;
    if (!v.loop && v.streamFrame >= period) {
      v.playing = false;
      v.streamFrame = 0;
      return;
    }
  }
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
        v.Ended(report_);
        v.playing = false;
        return;
      }
    }
  }
}

}  // namespace engine
