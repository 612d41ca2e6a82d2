// SilentOutput: moves a mixer on by elapsed time without mixing (Skip), for
// devices that nobody hears: the voices keep in step with the game, and no
// sound, the music least of all, is made for nobody. Fractions of a frame
// are carried over, so 1/60 s steps and uneven window frames both add up exactly.
#pragma once

namespace engine {

class Mixer;

class SilentOutput {
 public:
  void Pull(Mixer& mixer, double seconds);  // negative or non-finite times are ignored with a warning

 private:
  double carry_ = 0;  // frames owed but not pulled yet (below one)
};

}  // namespace engine
