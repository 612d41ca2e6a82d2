// RegularFile: only regular files are read or written, nothing waits on a
// FIFO or a device, and a read stops at the size it is allowed.
#include "platform/core/RegularFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

using engine::FileReadStatus;
using engine::ReadRegularFile;

TEST(RegularFile, ReadsOnlyRegularFilesWithinTheirSizeAndNeverWaits) {
  std::string pattern = (std::filesystem::temp_directory_path() / "sr-regular-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path folder = pattern;
  std::ofstream(folder / "small.svg") << "<svg/>";
  std::ofstream(folder / "large.svg") << std::string(5000, 'x');
  ASSERT_EQ(mkfifo((folder / "fifo.svg").c_str(), 0600), 0);
  std::filesystem::create_directory(folder / "folder.svg");

  const struct {
    std::filesystem::path file;
    FileReadStatus status;
  } cases[] = {
      {folder / "small.svg", FileReadStatus::Read},
      {folder / "large.svg", FileReadStatus::TooLarge},
      {folder / "fifo.svg", FileReadStatus::NotRegular},
      {folder / "folder.svg", FileReadStatus::NotRegular},
      {"/dev/zero", FileReadStatus::NotRegular},
      {folder / "missing.svg", FileReadStatus::Missing},
      {folder / "small.svg" / "below", FileReadStatus::Missing},
  };
  alarm(20);  // a read that waits fails here instead of stalling the suite
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file.string());
    const engine::FileRead read = ReadRegularFile(c.file, 4096);
    EXPECT_EQ(read.status, c.status);
    EXPECT_EQ(read.error.empty(), c.status == FileReadStatus::Read) << read.error;
  }
  alarm(0);
  EXPECT_EQ(ReadRegularFile(folder / "small.svg", 4096).bytes, "<svg/>");
  EXPECT_EQ(ReadRegularFile(folder / "small.svg", 6).bytes, "<svg/>");
  EXPECT_EQ(ReadRegularFile(folder / "small.svg", 5).status, FileReadStatus::TooLarge);
  EXPECT_EQ(ReadRegularFile(folder / "large.svg", 4096).size, 5000u);

  // Writing: a regular file is emptied; a FIFO or a device is refused untouched.
  std::string error;
  const int fd = engine::OpenRegularFileForWriting(folder / "large.svg", error);
  ASSERT_GE(fd, 0) << error;
  ::close(fd);
  EXPECT_EQ(std::filesystem::file_size(folder / "large.svg"), 0u);
  for (const std::filesystem::path& other : {folder / "fifo.svg", std::filesystem::path("/dev/null")}) {
    error.clear();
    EXPECT_EQ(engine::OpenRegularFileForWriting(other, error), -1) << other;
    EXPECT_EQ(error, "not a regular file");
  }
  std::filesystem::remove_all(folder);
}
