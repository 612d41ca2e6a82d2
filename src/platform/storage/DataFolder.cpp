// DataFolder: one folder, plain names only, whole files. Depends on POSIX
// file calls (for fsync and an atomic rename) and Log.
#include "platform/storage/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/core/Log.h"

namespace engine {
namespace {

constexpr const char* kAppFolder = "sparkle-rooms";
// Leaves room under the usual 255-byte name limit for the temporary name
// "." + name + ".tmp-XXXXXX".
constexpr size_t kMaxNameBytes = 200;

// An empty path means no folder has been chosen yet, which Folder() takes as the signal to run
// Init().
std::filesystem::path& Current() {
  static std::filesystem::path folder;
  return folder;
}

std::filesystem::path AbsoluteFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  // Relative values are invalid for these variables and would make the
  // folder depend on where the game was started.
  if (value == nullptr || value[0] != '/') return {};
  return value;
}

// Loops because write() may take only part of the data: if 4 of 10 bytes go out, the next round
// offers the other 6. Empty input succeeds without a call.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    // A signal interrupted the call before anything was written, so the same bytes are tried
    // again.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// Makes the rename itself survive a power cut; a failure here leaves a
// complete file either way, so it is not reported.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

// XDG_DATA_HOME wins; otherwise a HOME of /h gives /h/.local/share/sparkle-rooms. The result is
// empty when neither holds an absolute path, and Init() then picks the working directory.
std::filesystem::path DataFolder::DefaultFolder() {
  if (auto data = AbsoluteFromEnvironment("XDG_DATA_HOME"); !data.empty()) return data / kAppFolder;
  if (auto home = AbsoluteFromEnvironment("HOME"); !home.empty()) return home / ".local" / "share" / kAppFolder;
  return {};
}

// Returns an empty string on success and the problem as text otherwise.
std::string DataFolder::Use(const std::filesystem::path& folder) {
  // Set before the checks, so after a failure Folder() still finds a path and does not run Init()
  // again on each call.
  Current() = folder;
  std::error_code error;
  if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error))
    return folder.string() + " is not a folder";
  // An existing folder is not an error here, so the outcome is judged by the error code and a
  // fresh look at the path, not by the return value.
  std::filesystem::create_directories(folder, error);
  if (error || !std::filesystem::is_directory(folder, error))
    return "cannot create " + folder.string() + " (" + (error ? error.message() : std::string("not a folder")) + ")";
  // Creating or renaming a file in a folder needs both write and search permission on it.
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return "cannot write to " + folder.string() + " (" + std::strerror(errno) + ")";
  return "";
}

bool DataFolder::Init(const std::filesystem::path& folder) {
  std::filesystem::path chosen = folder.empty() ? DefaultFolder() : folder;
  if (chosen.empty()) {
    std::error_code error;
    chosen = std::filesystem::current_path(error) / kAppFolder;
    Debug::LogWarning("DataFolder: neither XDG_DATA_HOME nor HOME is usable; using " + chosen.string());
  }
  if (const std::string problem = Use(chosen); !problem.empty()) {
    Debug::LogWarning("DataFolder: " + problem + "; nothing is saved this run");
    return false;
  }
  Debug::Log("DataFolder: using " + chosen.string());
  return true;
}

const std::filesystem::path& DataFolder::Folder() {
  // Lets callers read and write without an explicit Init(); the first use then picks the default
  // folder.
  if (Current().empty()) Init();
  return Current();
}

// Keeps every file directly inside the folder: separators and the two dot names could lead out of
// it. The explicit length 3 keeps the null byte in the set, since a C file call would cut the name
// there. At the limit of 200 bytes the temporary name comes to 212.
bool DataFolder::IsPlainName(const std::string& fileName) {
  return !fileName.empty() && fileName.size() <= kMaxNameBytes && fileName != "." && fileName != ".." &&
         fileName.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

// An empty result means the name was refused and logged, so callers test for it before touching
// the disk.
std::filesystem::path DataFolder::Path(const std::string& fileName) {
  if (!IsPlainName(fileName)) {
    Debug::LogError("DataFolder: refused file name \"" + fileName + "\" (not a plain name)");
    return {};
  }
  return Folder() / fileName;
}

bool DataFolder::Exists(const std::string& fileName) {
  const std::filesystem::path path = Path(fileName);
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}

std::optional<std::string> DataFolder::ReadFile(const std::string& fileName) {
  const std::filesystem::path path = Path(fileName);
  if (path.empty()) return std::nullopt;
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    Debug::LogWarning("DataFolder: no file " + path.string());
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::string bytes;
  // An empty file gives an empty string, which callers can tell from the nullopt of a failure.
  if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in.is_open() || in.bad()) {
    Debug::LogWarning("DataFolder: cannot read " + path.string());
    return std::nullopt;
  }
  return bytes;
}

// Writes a temporary file, flushes it and renames it over the target, so a reader finds either the
// old content or the new, never a part. On failure the old file stays and the temporary one is
// removed.
bool DataFolder::WriteFile(const std::string& fileName, std::string_view bytes) {
  const std::filesystem::path target = Path(fileName);
  if (target.empty()) return false;
  // The temporary file sits in the same folder because rename() cannot cross file systems.
  std::string temp = (Folder() / ("." + fileName + ".tmp-XXXXXX")).string();
  // mkstemp() overwrites the X's in place, so temp then holds the real name that the rename and
  // the clean-up need.
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    Debug::LogError("DataFolder: cannot write " + target.string() + " (" + std::strerror(errno) + ")");
    return false;
  }
  // The data must reach the disk before the rename; otherwise a power cut could leave the new name
  // on an incomplete file.
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  // Saved at once, because close() and unlink() may change errno before the message is built.
  int failure = ok ? 0 : errno;
  // close() can report a late write error. It runs even after a failure, to release the
  // descriptor, but then the first error is the one kept.
  if (::close(fd) != 0 && ok) {
    ok = false;
    failure = errno;
  }
  if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
    ok = false;
    failure = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    Debug::LogError("DataFolder: cannot write " + target.string() + " (" + std::strerror(failure) + ")");
    return false;
  }
  SyncFolder(Folder());
  return true;
}

bool DataFolder::RemoveFile(const std::string& fileName) {
  const std::filesystem::path path = Path(fileName);
  if (path.empty()) return false;
  std::error_code error;
  // A file that is already gone sets no error, so removing it twice succeeds both times.
  std::filesystem::remove(path, error);
  if (error) {
    Debug::LogError("DataFolder: cannot remove " + path.string() + " (" + error.message() + ")");
    return false;
  }
  return true;
}

}  // namespace engine
