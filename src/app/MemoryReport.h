// MemoryReport: the figures the memory benchmark needs from inside the game
// (--memory-report FILE), written when a run ends, before the window closes:
// one line, "texture_bytes N", the bytes the art's textures held then.
#pragma once
#include <filesystem>

#include "platform/backend/VideoBackend.h"

namespace engine {

// False, with a log line, when the file cannot be written.
[[nodiscard]] bool WriteMemoryReport(const std::filesystem::path& file, const VideoBackend& video);

}  // namespace engine
