// SoundRender: --render-sounds DIR, for whoever carries the sound on. Every
// effect as the game plays it (made and levelled by SoundSynth) and each
// piece of music once through as it is heard when it comes round (the notes
// of its end ringing into its start, so the file loops seamlessly), written
// as 48 kHz WAV files named after them, and a table of each one's length,
// loudness and true peak on the standard output.
#pragma once
#include <filesystem>

namespace engine {

// 0 when every file was written, else 1 (the problem on stderr).
[[nodiscard]] int RenderSounds(const std::filesystem::path& folder);

}  // namespace engine
