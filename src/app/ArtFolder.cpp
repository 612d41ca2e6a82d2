/*
 * Locates the picture folder by testing a fixed list of places around the running program, and
 * turns such a folder into a sorted list of art names. File system errors go into error codes, so
 * a missing folder gives an empty result.
 */
#include "app/ArtFolder.h"

#include <algorithm>

namespace engine {

std::vector<std::filesystem::path> ArtFolderCandidates(const std::filesystem::path& programFolder) {
  return {programFolder / "art", programFolder / ".." / "art",
          programFolder / ".." / "share" / "sparkle-rooms" / "art",
          programFolder / ".." / "share" / "games" / "sparkle-rooms" / "art"};
}

std::filesystem::path FindArtFolder() {
  std::error_code ec;
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  // Without a readable link the current folder stands in for the program's, and the same
  // candidates are tried from there.
  const std::filesystem::path programFolder = ec ? std::filesystem::current_path(ec) : program.parent_path();
  for (const auto& candidate : ArtFolderCandidates(programFolder))
    if (std::filesystem::is_directory(candidate, ec)) return candidate.lexically_normal();
  return {};
}

namespace {
void AddSvgNames(const std::filesystem::path& folder, const std::string& prefix, std::vector<std::string>& names) {
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    // The prefix is empty only at the top, so the search goes one folder down: "attic/lamp.svg"
    // gives "attic/lamp", while "attic/old/lamp.svg" is skipped.
    if (it->is_directory(ec) && prefix.empty())
      AddSvgNames(it->path(), it->path().filename().string() + "/", names);
    else if (it->path().extension() == ".svg" && it->is_regular_file(ec))
      names.push_back(prefix + it->path().stem().string());
  }
}
}  // namespace

std::vector<std::string> ListArtNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  AddSvgNames(folder, "", names);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace engine
