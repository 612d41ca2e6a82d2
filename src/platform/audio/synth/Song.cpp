/*
 * Lays a Song out in seconds and adds its notes to a Score. ScoreSong walks the sections and their
 * bars, repeating the chord, bass and drum patterns in each bar, then adds the melody once per
 * section. SongSeconds gives the length, which becomes the score's period.
 */
#include "platform/audio/synth/Song.h"

#include <cstdint>
#include <string>

#include "platform/audio/synth/Notation.h"
#include "platform/core/Log.h"

namespace engine::synth {

double SongSeconds(const Song& song) {
  size_t bars = 0;
  for (const Section& s : song.sections) bars += s.bars.size();
  // Eight bars of 4 beats at 120 bpm last 8 * 4 * 60 / 120 = 16 seconds.
  return static_cast<double>(bars) * song.beatsPerBar * 60.0 / song.bpm;
}

Score ScoreSong(const Song& song) {
  const double secondsPerBeat = 60.0 / song.bpm;
  const double barSeconds = song.beatsPerBar * secondsPerBeat;
  Score score(SongSeconds(song), song.gain);

  uint32_t seed = 1;
  double sectionStart = 0;
  for (const Section& section : song.sections) {
    for (size_t b = 0; b < section.bars.size(); ++b) {
      const double barStart = sectionStart + static_cast<double>(b) * barSeconds;
      const int root = ParsePitch(section.bars[b].root);
      // An unreadable root silences only the bass in this bar; chord, drums and melody still
      // sound.
      if (root < 0) Debug::LogError("SoundSynth: cannot read bass note '" + std::string(section.bars[b].root) + "'");
      const std::vector<int> chord = ParseChord(section.bars[b].chord);
      for (const Step& s : section.comp)
        for (int pitch : chord)
          score.Add(song.keys.Note(barStart + s.beat * secondsPerBeat, MidiToHz(pitch), s.beats * secondsPerBeat, s.velocity));
      if (root >= 0)
        for (const Step& s : section.bass)
          score.Add(song.bassVoice.Note(barStart + s.beat * secondsPerBeat, MidiToHz(root + s.interval),
                                        s.beats * secondsPerBeat, s.velocity));
      // The seed runs on through the whole song, so repeated drum steps get different seeds, yet
      // the same song yields the same ones each time.
      for (const DrumStep& d : section.drums) AddDrum(score, d.drum, barStart + d.beat * secondsPerBeat, d.gain, seed++);
    }
    // Melody beats count from the start of the section, not of a bar.
    for (const Note& n : ParseMelody(section.melody, song.beatsPerBar))
      score.Add(song.lead.Note(sectionStart + n.beat * secondsPerBeat, MidiToHz(n.midi), n.beats * secondsPerBeat));
    sectionStart += static_cast<double>(section.bars.size()) * barSeconds;
  }
  score.Finish();
  return score;
}

}  // namespace engine::synth
