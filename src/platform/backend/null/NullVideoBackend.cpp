/*
 * Keeps a run without a window going by turning process signals into quit events and answering art
 * requests with sizes alone. Open arms the signal handler, PumpEvents polls what it recorded, and
 * Close restores the default actions. The texture loaders read a picture's size and store nothing.
 */
#include "platform/backend/null/NullVideoBackend.h"

#include <csignal>
#include <fstream>
#include <sstream>

#include "platform/backend/null/QuitSignals.h"
#include "platform/render/PictureHeader.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"

namespace engine {

bool NullVideoBackend::Open(const VideoConfig&) {
  Screen::SetSize(kScreen.width, kScreen.height, 1.0f);
  QuitSignals::Install();
  // Re-arms the report, so a backend opened again can pass on a new signal.
  quitReported_ = false;
  return true;
}

void NullVideoBackend::Close() { QuitSignals::Uninstall(); }

PlatformEvents NullVideoBackend::PumpEvents() {
  PlatformEvents events;
  // The recorded signal stays set until the next Install, so without the flag every later pump
  // would report quit again.
  if (const int signal = QuitSignals::Received(); signal != 0 && !quitReported_) {
    quitReported_ = true;
    Debug::Log(std::string("App: ") + (signal == SIGINT ? "SIGINT" : "SIGTERM") + " received; ending the game");
    events.quit = true;
  }
  return events;
}

bool NullVideoBackend::SavePng(const CapturedImage&, const std::filesystem::path& file) {
  Debug::LogError("Video: not saving " + file.string() + ": nothing is drawn headless");
  return false;
}

void NullVideoBackend::Preload(const std::vector<std::string>& artNames, const ProgressCallback& progress) {
  // Counts finished names: four give 0.25, 0.5, 0.75 and 1; an empty list makes no call.
  for (size_t i = 0; i < artNames.size(); ++i)
    if (progress) progress(static_cast<float>(i + 1) / static_cast<float>(artNames.size()));
}

std::optional<PixelSize> NullVideoBackend::LoadTextureFromFile(const std::string& key,
                                                               const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  // A file that fails to open leaves the buffer empty, and ReadPictureSize gets an empty string.
  if (in) bytes << in.rdbuf();
  std::optional<PixelSize> size = ReadPictureSize(bytes.str());
  if (!size) Debug::LogWarning("Video: cannot decode the picture " + file.string() + " for '" + key + "'");
  return size;
}

std::optional<PixelSize> NullVideoBackend::LoadTextureFromBytes(const std::string& key, std::string_view bytes) {
  std::optional<PixelSize> size = ReadPictureSize(bytes);
  if (!size) Debug::LogWarning("Video: cannot decode the picture for '" + key + "'");
  return size;
}

}  // namespace engine
