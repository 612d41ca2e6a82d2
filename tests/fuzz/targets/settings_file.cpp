// The settings file itself, any bytes where the store expects its SQLite
// file: the store opens it or moves it aside, never crashes, and whatever it
// loaded reads back under the type it was stored with.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/storage/Settings.h"

namespace {

// Kept for the whole run (never destroyed), so the exit handler can still
// remove it.
const std::filesystem::path& Folder() {
  static const auto* folder = [] {
    std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    base /= "sr-fuzz-settings-" + std::to_string(getpid());
    std::filesystem::create_directories(base);
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(Folder(), ignored);
    });
    return new std::filesystem::path(base);
  }();
  return *folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartInput();
  const std::filesystem::path file = Folder() / "settings.db";
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const bool opened = engine::Settings::Open(file);
  if (!opened)
    fuzz::Require(engine::Debug::Contains("Settings: ", engine::LogLevel::Error), "a refused store is logged");
  // A key holds one type: read as the other it gives the fallback.
  for (const char* key : {"LastLevel", "TUTORIAL", "SoundOn", "AdsAppId", "k"}) {
    if (!engine::Settings::HasKey(key)) continue;
    const bool isInt = engine::Settings::GetInt(key, 1) == engine::Settings::GetInt(key, 2);
    const bool isText = engine::Settings::GetString(key, "a") == engine::Settings::GetString(key, "b");
    fuzz::Require(isInt != isText, "a stored key is an int or a text");
  }
  engine::Settings::SetInt("LastLevel", 3);
  engine::Settings::Close();
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(Folder(), ignored))
    std::filesystem::remove_all(entry.path(), ignored);
  return 0;
}
