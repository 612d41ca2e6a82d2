// MemoryReport: see the header.
#include "app/MemoryReport.h"

#include <fstream>
#include <string>

#include "platform/core/Log.h"

namespace engine {

bool WriteMemoryReport(const std::filesystem::path& file, const VideoBackend& video) {
  std::ofstream out(file, std::ios::trunc);
  out << "texture_bytes " << video.textureBytes() << '\n';
  out.close();
  // The stream is tested only after close, because buffered output may fail at the final flush; a
  // failed open leaves it false too.
  if (out) return true;
  Debug::LogError("App: could not write the memory report " + file.string());
  return false;
}

}  // namespace engine
