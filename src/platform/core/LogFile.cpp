// LogFile: one stdio stream over a descriptor from RegularFile, renamed
// aside when full. Depends on the C standard streams and RegularFile.
#include "platform/core/LogFile.h"

#include <unistd.h>

#include <system_error>

#include "platform/core/RegularFile.h"

namespace engine {

bool LogFile::Open(const std::filesystem::path& file, std::string& error) {
  Close();
  path_ = file;
  return Start(error);
}

bool LogFile::Start(std::string& error) {
  const int fd = OpenRegularFileForWriting(path_, error);
  if (fd < 0) return false;
  stream_ = ::fdopen(fd, "w");
  if (stream_ == nullptr) {
    error = "cannot make a stream of it";
    ::close(fd);
    return false;
  }
  written_ = 0;
  return true;
}

void LogFile::Write(const std::string& line) {
  if (stream_ == nullptr) return;
  if (written_ + line.size() + 1 > kRotateBytes && written_ > 0) Rotate();
  if (stream_ == nullptr) return;
  std::fputs(line.c_str(), stream_);
  std::fputc('\n', stream_);
  // Flushed per line, so the file holds the last words of a run that crashes.
  std::fflush(stream_);
  written_ += line.size() + 1;
}

void LogFile::Rotate() {
  std::fclose(stream_);
  stream_ = nullptr;
  std::filesystem::path older = path_;
  older += ".1";
  std::error_code renameError;
  std::filesystem::rename(path_, older, renameError);
  std::string error;
  if (!Start(error)) return;  // the log goes on in memory only
  // Written straight in, not through the log, so it cannot itself be folded or rotated.
  const std::string first = renameError ? "WARNING: Log: the file was full and could not be renamed to " +
                                              older.filename().string() + " (" + renameError.message() +
                                              "); its earlier lines are gone"
                                        : "INFO: Log: the earlier lines of this run are in " + older.filename().string();
  Write(first);
}

void LogFile::Close() {
  if (stream_ == nullptr) return;
  std::fclose(stream_);
  stream_ = nullptr;
}

}  // namespace engine
