// Drums: the light percussion under the music: a soft kick (a sine that
// drops in pitch), a snap (band-limited noise over a low body) and a
// shaker-like hi-hat (high-passed noise). Each hit decays to silence well
// within a beat; the seed picks its noise, so hits vary but repeat exactly.
#pragma once
#include <cstdint>

#include "platform/audio/synth/Score.h"

namespace engine::synth {

enum class Drum { Kick, Snap, Hat };

void AddDrum(Score& score, Drum drum, double start, float gain, uint32_t seed);

}  // namespace engine::synth
