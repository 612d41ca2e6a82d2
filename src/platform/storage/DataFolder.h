// DataFolder: the app's own folder for files it keeps between runs (cached
// downloads, the settings store). Set once at start-up; by default
// $XDG_DATA_HOME/sparkle-rooms, else ~/.local/share/sparkle-rooms. File
// names come from outside (descriptors, servers), so a name is only ever a
// plain name inside this folder: separators and "." / ".." are refused.
// Whole-file writes go to a temporary file first and replace the old one in
// one rename, so a reader sees the old or the new file, never half of one.
// POSIX only (open, fsync, rename).
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DataFolder {
 public:
  // Uses folder (the default one when empty) and creates it; false and a
  // warning when it cannot be used (file operations then fail too).
  static bool Init(const std::filesystem::path& folder = {});
  // Uses folder and creates it; "" when a file can be made in it, else why
  // not (logged by the caller: a folder the player named is refused). A
  // usable folder is cleared of the temporary files of writes that an
  // earlier run was killed in (one line when there were any).
  [[nodiscard]] static std::string Use(const std::filesystem::path& folder);
  [[nodiscard]] static const std::filesystem::path& Folder();  // Init() with the default on first use
  [[nodiscard]] static std::filesystem::path DefaultFolder();   // from XDG_DATA_HOME or HOME

  [[nodiscard]] static bool IsPlainName(const std::string& fileName);  // 1 to 200 bytes, no separators or NUL, not "." or ".."
  [[nodiscard]] static std::filesystem::path Path(const std::string& fileName);  // empty (and a log line) for a bad name
  [[nodiscard]] static bool Exists(const std::string& fileName);
  [[nodiscard]] static std::optional<std::string> ReadFile(const std::string& fileName);  // whole file; nullopt + log line when missing or unreadable
  static bool WriteFile(const std::string& fileName, std::string_view bytes);  // atomic replace; false + log line
  static bool RemoveFile(const std::string& fileName);  // true when it is gone (or never was); false + log line
};

}  // namespace engine
