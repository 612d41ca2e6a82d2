// RendererChoice: how a window's renderer is chosen. Automatic takes the
// GPU when the machine has one and SDL's software renderer, drawing straight
// into the window's surface, when it has none: there the GPU renderer would
// be a software rasteriser behind OpenGL, slower to start and far larger in
// memory than drawing directly. The other two choose by hand.
#pragma once
#include <optional>
#include <string>

namespace engine {

enum class RendererChoice { Automatic, Gpu, Software };

// "auto", "gpu" or "software"; none for anything else.
[[nodiscard]] std::optional<RendererChoice> ParseRendererChoice(const std::string& text);

}  // namespace engine
