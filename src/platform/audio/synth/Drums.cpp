/*
 * Turns one drum hit into one or two sounds added to the score, with pitches and lengths fixed per
 * drum.
 */
#include "platform/audio/synth/Drums.h"

#include "platform/audio/synth/NoiseHit.h"
#include "platform/audio/synth/Tone.h"

namespace engine::synth {

void AddDrum(Score& score, Drum drum, double start, float gain, uint32_t seed) {
  switch (drum) {
    // The seed plays no part here, so kicks of equal gain are alike.
    case Drum::Kick: {
      Tone t;
      t.start = start;
      t.frequency = 140;
      t.glideTo = 48;
      t.glideTime = 0.09f;
      t.gain = gain;
      t.attack = 0.003f;
      t.hold = 0.03f;
      t.release = 0.22f;
      t.decay = 0.12f;
      score.Add(t);
      return;
    }
    case Drum::Snap: {
      score.Add(NoiseHit{start, gain, 0.16f, 0.045f, 1200, 6000, seed});
      Tone body;
      body.start = start;
      body.frequency = 190;
      // Tied to the hit's gain, so the balance holds: a hit at 0.5 gets a body at 0.2.
      body.gain = gain * 0.4f;
      body.attack = 0.002f;
      body.release = 0.1f;
      body.decay = 0.04f;
      score.Add(body);
      return;
    }
    case Drum::Hat:
      score.Add(NoiseHit{start, gain, 0.07f, 0.018f, 6000, 14000, seed});
      return;
  }
}

}  // namespace engine::synth
