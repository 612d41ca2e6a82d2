// ArtFolder: where the pictures are. The build writes them to <build>/art
// and the program sits in <build>/src, so the folder is looked for next to
// the program, one level up, and in an installed share/ or share/games/
// folder (/usr/games/sparkle-rooms reads /usr/share/games/sparkle-rooms). Linux
// finds the program through /proc/self/exe; elsewhere only the current
// folder's "art" is tried.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// The first of the program's ArtFolderCandidates that exists; empty when none does.
[[nodiscard]] std::filesystem::path FindArtFolder();
[[nodiscard]] std::vector<std::filesystem::path> ArtFolderCandidates(const std::filesystem::path& programFolder);
// Every art name in folder, sorted: its *.svg files without the extension,
// and those one folder down as "<folder>/<name>" (a room's own pictures).
[[nodiscard]] std::vector<std::string> ListArtNames(const std::filesystem::path& folder);

}  // namespace engine
