// RegularFile: reading and writing files the game did not make itself (art,
// the log, cached downloads) without being stalled by what stands in their
// place. Opens never block (a FIFO or a device under a picture's name is
// refused at once, never waited on), only regular files are used, and a read
// stops at a stated size instead of taking whatever a file holds. POSIX.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

enum class FileReadStatus {
  Read,
  Missing,     // nothing there
  NotRegular,  // a folder, FIFO, socket or device
  TooLarge,    // over the size the caller allows; size says how large
  Failed,      // the file system refused or failed; error says why
};

struct FileRead {
  FileReadStatus status = FileReadStatus::Failed;
  std::string bytes;   // the whole file when Read
  uintmax_t size = 0;  // the file's size, when known
  std::string error;   // why, when not Read (for a log line)
};

// The whole of file, if it is a regular file of at most maxBytes.
[[nodiscard]] FileRead ReadRegularFile(const std::filesystem::path& file, uintmax_t maxBytes);

// A descriptor open for writing on file, emptied, creating it when missing;
// -1 with error set when something other than a regular file is there or it
// cannot be opened. The caller closes it.
[[nodiscard]] int OpenRegularFileForWriting(const std::filesystem::path& file, std::string& error);

}  // namespace engine
