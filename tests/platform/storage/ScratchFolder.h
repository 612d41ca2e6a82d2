// ScratchFolder: a fresh empty folder under the system temp folder for one
// test, removed again afterwards. Also mutes the log echo, since the
// storage tests provoke error lines on purpose and read them back.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/core/Log.h"
#include "platform/storage/Settings.h"
#include "support/LogCapture.h"

class ScratchFolder : public ::testing::Test {
 protected:
  sr_test::LogCapture logCapture;
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "sr-storage-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    engine::Debug::ClearLines();
  }
  void TearDown() override {
    engine::Settings::OpenInMemory();  // let go of any store in the folder
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  static std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  static void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }

  std::filesystem::path folder;
};
