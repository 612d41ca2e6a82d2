/*
 * Maps a setting's text to a RendererChoice by exact, case-sensitive match, so "GPU" gives nullopt
 * rather than a default.
 */
#include "platform/backend/RendererChoice.h"

namespace engine {

std::optional<RendererChoice> ParseRendererChoice(const std::string& text) {
  if (text == "auto") return RendererChoice::Automatic;
  if (text == "gpu") return RendererChoice::Gpu;
  if (text == "software") return RendererChoice::Software;
  return std::nullopt;
}

}  // namespace engine
