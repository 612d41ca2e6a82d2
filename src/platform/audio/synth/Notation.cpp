/*
 * Reads song text into MIDI pitches and timed notes, logging what it cannot read and carrying on.
 * ParseChord and ParseMelody both cut their text with Split and share ParsePitch. ParseMelody
 * keeps a running beat that places each note, and a bar count that the beat is checked against at
 * bar lines. ParsePitch logs nothing itself, so its callers must test for -1.
 */
#include "platform/audio/synth/Notation.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/core/Log.h"

namespace engine::synth {
namespace {
// The tokens are views into text, so they are valid only while its characters live. Only spaces
// separate: a tab or newline stays inside a token.
std::vector<std::string_view> Split(std::string_view text) {
  std::vector<std::string_view> tokens;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    const size_t begin = i;
    while (i < text.size() && text[i] != ' ') ++i;
    if (i > begin) tokens.push_back(text.substr(begin, i - begin));
  }
  return tokens;
}

void BadToken(std::string_view token) {
  Debug::LogError("SoundSynth: cannot read note '" + std::string(token) + "'");
}

// %g keeps the log short: 3.5 rather than the 3.500000 of std::to_string.
std::string Beats(double beats) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", beats);
  return text;
}

// Lengths are written like "2", ".5" or "1.5": plain decimals, read by hand
// (the web toolchain's library has no floating-point from_chars).
bool ParseBeats(std::string_view text, double& beats) {
  double digits = 0;   // every digit, the point left out
  double divisor = 1;  // 10 to the power of the digits after the point
  bool afterPoint = false;
  bool anyDigit = false;
  for (const char c : text) {
    if (c == '.' && !afterPoint) {
      afterPoint = true;
    } else if (c >= '0' && c <= '9') {
      anyDigit = true;
      digits = digits * 10 + (c - '0');
      if (afterPoint) divisor *= 10;
    } else {
      return false;
    }
  }
  // Rejects a lone "." and a zero length; beats is left untouched on failure.
  if (!anyDigit || digits <= 0) return false;
  // "1.5" gives digits 15 and divisor 10, hence 1.5.
  beats = digits / divisor;
  return true;
}
}  // namespace

int ParsePitch(std::string_view text) {
  static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (text.size() < 2 || text.front() < 'A' || text.front() > 'G') return -1;
  int semitone = kSemitone[text.front() - 'A'];
  size_t i = 1;
  if (text[i] == '#' || text[i] == 'b') {
    semitone += text[i] == '#' ? 1 : -1;
    ++i;
  }
  // Exactly one octave digit must remain; the length test comes first so that "C#" is not read
  // past its end.
  if (i + 1 != text.size() || text[i] < '0' || text[i] > '8') return -1;
  // "C4" gives 12 * 5 + 0 = 60 and "Bb4" gives 60 + 11 - 1 = 70. The lowest result, "Cb0", is 11,
  // so -1 cannot be a pitch.
  return 12 * (text[i] - '0' + 1) + semitone;
}

std::vector<int> ParseChord(std::string_view text) {
  std::vector<int> pitches;
  for (std::string_view token : Split(text)) {
    const int midi = ParsePitch(token);
    if (midi < 0) BadToken(token);
    else pitches.push_back(midi);
  }
  return pitches;
}

std::vector<Note> ParseMelody(std::string_view text, double beatsPerBar) {
  std::vector<Note> notes;
  double beat = 0;
  int bar = 0;
  auto closeBar = [&] {
    ++bar;
    const double expected = bar * beatsPerBar;
    if (std::fabs(beat - expected) > 1e-9) {
      // In 4-beat bars, reaching beat 7.5 at the end of bar 2 gives 7.5 - 8 + 4 = 3.5 beats.
      Debug::LogError("SoundSynth: bar " + std::to_string(bar) + " lasts " + Beats(beat - expected + beatsPerBar) +
                      " beats instead of " + Beats(beatsPerBar));
      beat = expected;  // the next bar starts on time regardless
    }
  };
  for (std::string_view token : Split(text)) {
    if (token == "|") {
      closeBar();
      continue;
    }
    const size_t colon = token.find(':');
    double beats = 0;
    if (colon == std::string_view::npos || !ParseBeats(token.substr(colon + 1), beats)) {
      BadToken(token);
      continue;
    }
    const std::string_view pitch = token.substr(0, colon);
    if (pitch != "-") {
      const int midi = ParsePitch(pitch);
      if (midi < 0) {
        BadToken(token);
      } else {
        notes.push_back({beat, beats, midi});
      }
    }
    // Rests and unreadable pitches advance the beat too, which keeps later notes on time.
    beat += beats;
  }
  if (beat > bar * beatsPerBar) closeBar();
  return notes;
}

}  // namespace engine::synth
