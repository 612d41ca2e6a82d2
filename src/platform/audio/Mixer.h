// Mixer: owns the voices (what each AudioSource is playing and where it is)
// and renders their sum as interleaved stereo at 48 kHz.
//
// Threads: the game changes sources on its main thread while an audio
// device may call Mix on its own thread. One mutex inside the mixer guards
// every voice; AudioSource takes it for each call and Mix holds it for one
// buffer (512 frames on the desktop, well under a millisecond of work), so
// neither side waits noticeably. Mix neither logs nor allocates once its
// scratch buffer has grown to the device's buffer size.
//
// Level: each voice adds clip * volume (0 while muted); the sum is scaled by
// the master volume and soft-limited under a ceiling of -1.2 dBFS however
// many loud sources play. The limiter is a safety net, not the gain stage:
// the game's sounds are levelled to leave it headroom, and below its knee
// (-1.9 dBFS) the sum passes through untouched. The mixer counts the
// one-shot sounds during which it acted (limiterReport), so a capture can
// tell whether it did its job rarely, as it should.
//
// A source may play a stream (AudioStream: the music, made as it plays)
// instead of a clip; Mix reads it a buffer at a time. Skip moves every voice
// on without mixing: devices that nobody hears use it, so no music is made
// for them and nothing is summed.
//
// Nothing clicks: volume and mute changes glide over 5 ms instead of
// jumping, so toggling the sound switch while music plays is smooth; and
// when a sounding source is restarted, stopped or given a new clip, what it
// was playing fades out over the same 5 ms (its "tail") instead of being cut;
// a clip that does not open on silence fades in over 5 ms.
//
// A source may be given a clip that is still being made (PendingClip). Asked
// to play before the samples exist, it counts as playing from its first
// sample and stands there, silent, until they arrive; then it starts from
// its start, fading in as any clip would. Mix picks the clip up itself, so
// nothing on the main thread has to watch for it.
#pragma once
#include <mutex>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioStream.h"
#include "platform/audio/PendingClip.h"

namespace engine {

class Mixer {
 public:
  static constexpr int kSampleRate = AudioClip::kSampleRate;
  static constexpr int kChannels = 2;

  static Mixer& Main();  // the mixer the game's sources and the app's device share; never destroyed

  Mixer();
  ~Mixer();  // every AudioSource on this mixer must be gone first
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // Overwrites frames * 2 floats with the next frames of every playing
  // voice, advancing them (muted ones too). Bad arguments mix nothing.
  void Mix(float* interleavedStereo, int frames);
  // Advances every voice by frames as Mix would (one-shots end, loops wrap),
  // making and summing nothing; what was fading out is dropped.
  void Skip(long long frames);

  struct LimiterReport {
    int effects = 0;  // one-shot plays heard to their end or cut
    int limited = 0;  // of those, the ones the limiter acted during
  };
  [[nodiscard]] LimiterReport limiterReport() const;

  void SetMasterVolume(float volume);         // clamped to [0, 1]
  [[nodiscard]] float masterVolume() const;   // 1 unless set
  [[nodiscard]] int playingCount() const;     // voices playing now, muted ones included

 private:
  friend class AudioSource;

  struct Voice {
    AudioStreamPtr stream;   // plays instead of a clip when set
    long long streamFrame = 0;  // the stream's next frame
    ClipPtr clip;            // null while a promised clip is not made yet
    PendingClipPtr pending;  // the promise clip comes from, if any; only the game's thread lets go of it
    int position = 0;  // next frame of the clip to play
    float volume = 1;
    float gain = 1;    // what is applied now; glides toward the target
    bool loop = false;
    bool mute = false;
    bool playing = false;
    bool inUse = false;
    bool limited = false;  // the limiter acted during this one-shot play
    ClipPtr tailClip;      // what was cut off, fading out
    int tailPosition = 0;
    bool tailLoops = false;
    std::vector<float> tailStream;  // a cut stream's next frames, read when it was cut
    int tailLeft = 0;      // frames of fade still to play
    float tailGain = 0;    // gain when it was cut
    [[nodiscard]] float target() const { return mute ? 0.0f : volume; }
    [[nodiscard]] bool sounds() const { return playing && (stream || clip); }
    void Cut(LimiterReport& report);  // the current sound ends: hand it to the tail
    void Ended(LimiterReport& report);  // a play is over: a one-shot is counted
    void Arrive();         // takes the pending clip once it is made; either thread, under the lock
    void Begin();          // plays clip from its first sample
  };

  int Acquire();             // a fresh voice slot; caller holds mutex_
  void Release(int slot);    // caller holds mutex_
  void MixVoice(Voice& voice, int frames);
  void MixStream(Voice& voice, int frames);
  void MixTail(Voice& voice, int frames);

  mutable std::mutex mutex_;
  std::vector<Voice> voices_;
  std::vector<int> freeSlots_;
  std::vector<float> sum_;   // mono scratch; every clip is mono
  std::vector<float> read_;  // a stream's buffer
  float master_ = 1;
  LimiterReport report_;
};

}  // namespace engine
