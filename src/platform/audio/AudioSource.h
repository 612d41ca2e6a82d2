// AudioSource: one playable sound: a clip with volume, loop and mute, played
// by a Mixer. The object is a handle; its playback state is a voice inside
// the mixer, which renders it (see Mixer.h for the thread rules). Every call
// takes the mixer's lock, so sources may be used while a device plays.
//
// Play starts the clip from its first sample, also when it was playing.
// Mute leaves the source playing silently: its position keeps advancing, so
// music muted and unmuted carries on where it would have been. A source
// without loop stops by itself after its clip's length.
//
// A source may be given a clip still being made (a PendingClip): it has a
// clip from then on, and played early it waits silently at its first sample
// and sounds from its start once the samples arrive (see Mixer.h). Or it may
// be given a stream (the music), which is made as it plays; a source holds
// a clip or a stream, whichever it was given last.
#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"

namespace engine {

class AudioSource {
 public:
  explicit AudioSource(Mixer& mixer = Mixer::Main());
  ~AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  void SetClip(ClipPtr clip);          // stops the source; a clip not at the mixer's rate is refused
  void SetClip(PendingClipPtr clip);   // stops the source; the samples follow when made
  void SetStream(AudioStreamPtr stream);  // stops the source
  [[nodiscard]] ClipPtr clip() const;  // null until set and made, and for a stream
  [[nodiscard]] AudioStreamPtr stream() const;  // null unless given one
  [[nodiscard]] bool hasClip() const;  // a clip set, made or not, or a stream
  void SetVolume(float volume);        // clamped to [0, 1]
  [[nodiscard]] float volume() const;
  void SetLoop(bool loop);
  [[nodiscard]] bool loop() const;
  void SetMute(bool mute);
  [[nodiscard]] bool mute() const;

  void Play();                          // from the start; nothing without a clip or with an empty one
  void Stop();                          // back to the start, not playing
  [[nodiscard]] bool isPlaying() const;  // true while muted too, and while waiting for its samples
  [[nodiscard]] int timeSamples() const; // frames played since the start (or the last time round)
  [[nodiscard]] float time() const;      // the same in seconds

 private:
  Mixer* mixer_;
  int slot_;
};

}  // namespace engine
