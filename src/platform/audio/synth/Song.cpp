/*
 * Renders a song bar by bar into one looping wave, then lays the melody over the whole. Patterns
 * count beats from their bar's start, while melody notes count from the song's start. Everything
 * is mixed by adding, so the layers need no buffers of their own.
 */
#include "platform/audio/synth/Song.h"

#include <cstdint>

#include <string>

#include "platform/audio/synth/Notation.h"
#include "platform/core/Log.h"

namespace engine::synth {

Wave RenderSong(const Song& song) {
  const double secondsPerBeat = 60.0 / song.bpm;
  const double barSeconds = song.beatsPerBar * secondsPerBeat;
  // The bars alone set the length; a longer melody wraps round to the start.
  Wave wave(static_cast<double>(song.bars.size()) * barSeconds, /*loops=*/true);

  uint32_t seed = 1;
  for (size_t b = 0; b < song.bars.size(); ++b) {
    const double barStart = static_cast<double>(b) * barSeconds;
    const int root = ParsePitch(song.bars[b].root);
    if (root < 0) Debug::LogError("SoundSynth: cannot read bass note '" + std::string(song.bars[b].root) + "'");
    const std::vector<int> chord = ParseChord(song.bars[b].chord);
    for (const Step& s : song.comp)
      for (int pitch : chord)
        AddTone(wave, song.keys.Note(barStart + s.beat * secondsPerBeat, MidiToHz(pitch), s.beats * secondsPerBeat, s.velocity));
    // An unreadable root silences just this bar's bass; chord and drums still play.
    if (root >= 0)
      for (const Step& s : song.bass)
        AddTone(wave, song.bassVoice.Note(barStart + s.beat * secondsPerBeat, MidiToHz(root + s.interval),
                                          s.beats * secondsPerBeat, s.velocity));
    // The seed runs on across bars, so repeated patterns get fresh noise while each render stays
    // identical.
    for (const DrumStep& d : song.drums) AddDrum(wave, d.drum, barStart + d.beat * secondsPerBeat, d.gain, seed++);
  }
  for (const Note& n : ParseMelody(song.melody, song.beatsPerBar))
    AddTone(wave, song.lead.Note(n.beat * secondsPerBeat, MidiToHz(n.midi), n.beats * secondsPerBeat));
  return wave;
}

}  // namespace engine::synth
