// RegularFile: open with O_NONBLOCK, then look at what was opened (fstat),
// so nothing changes between the check and the use. Depends on POSIX.
#include "platform/core/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {
namespace {

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  [[nodiscard]] int get() const { return fd_; }
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

std::string Reason(int error) { return std::strerror(error); }

// A regular file can always be read or written without blocking; the flag
// only mattered for the open.
bool Blocking(int fd) {
  const int flags = ::fcntl(fd, F_GETFL);
  return flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

}  // namespace

FileRead ReadRegularFile(const std::filesystem::path& file, uintmax_t maxBytes) {
  FileRead result;
  Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd.get() < 0) {
    const int error = errno;
    result.status = error == ENOENT || error == ENOTDIR ? FileReadStatus::Missing : FileReadStatus::Failed;
    result.error = Reason(error);
    return result;
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) {
    result.error = Reason(errno);
    return result;
  }
  if (!S_ISREG(info.st_mode)) {
    result.status = FileReadStatus::NotRegular;
    result.error = S_ISDIR(info.st_mode) ? "a folder, not a file" : "not a regular file";
    return result;
  }
  result.size = static_cast<uintmax_t>(info.st_size);
  if (result.size > maxBytes) {
    result.status = FileReadStatus::TooLarge;
    result.error = std::to_string(result.size) + " bytes, over the " + std::to_string(maxBytes) + " allowed";
    return result;
  }
  if (!Blocking(fd.get())) {
    result.error = Reason(errno);
    return result;
  }
  // Read up to one byte past the limit: a file that grew since fstat is
  // still refused rather than read without end.
  std::string bytes(static_cast<size_t>(result.size) + 1, '\0');
  size_t have = 0;
  while (have < bytes.size()) {
    const ssize_t got = ::read(fd.get(), bytes.data() + have, bytes.size() - have);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      result.error = Reason(errno);
      return result;
    }
    if (got == 0) break;
    have += static_cast<size_t>(got);
    if (have == bytes.size() && have <= maxBytes) bytes.resize(static_cast<size_t>(std::min<uintmax_t>(maxBytes, have * 2)) + 1);
  }
  if (have > maxBytes) {
    result.status = FileReadStatus::TooLarge;
    result.size = have;
    result.error = "over " + std::to_string(maxBytes) + " bytes, the most allowed";
    return result;
  }
  bytes.resize(have);
  result.size = have;
  result.bytes = std::move(bytes);
  result.status = FileReadStatus::Read;
  return result;
}

int OpenRegularFileForWriting(const std::filesystem::path& file, std::string& error) {
  // No O_TRUNC here: emptying comes after the check, so a device in the
  // file's place is never truncated.
  Descriptor fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644));
  if (fd.get() < 0) {
    // Opening a FIFO nobody reads for writing without blocking fails this way.
    error = errno == ENXIO ? "not a regular file" : Reason(errno);
    return -1;
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) {
    error = Reason(errno);
    return -1;
  }
  if (!S_ISREG(info.st_mode)) {
    error = "not a regular file";
    return -1;
  }
  if (::ftruncate(fd.get(), 0) != 0 || !Blocking(fd.get())) {
    error = Reason(errno);
    return -1;
  }
  return fd.release();
}

}  // namespace engine
