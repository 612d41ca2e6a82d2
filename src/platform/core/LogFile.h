// LogFile: the log's file on disk. Only a regular file is written (a FIFO or
// a device under its name is refused at once, never waited on), each line is
// flushed as it is written, and a run that logs without end cannot fill the
// disk: at kRotateBytes the file is renamed to "<name>.1" (replacing an older
// one) and a fresh file goes on, so the log of a run takes at most about
// twice that. Depends on RegularFile.
#pragma once
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace engine {

class LogFile {
 public:
  static constexpr uintmax_t kRotateBytes = 4u << 20;

  LogFile() = default;
  ~LogFile() { Close(); }
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  // Starts file empty; false with error set when it cannot be written.
  bool Open(const std::filesystem::path& file, std::string& error);
  void Write(const std::string& line);  // one line, its newline added here
  void Close();
  [[nodiscard]] bool IsOpen() const { return stream_ != nullptr; }

 private:
  bool Start(std::string& error);  // opens path_ afresh
  void Rotate();

  std::filesystem::path path_;
  std::FILE* stream_ = nullptr;
  uintmax_t written_ = 0;  // bytes in the current file
};

}  // namespace engine
