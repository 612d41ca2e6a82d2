// WindowBackend: a backend's first job, the window and what is shown in it.
// It opens and closes the window (or the screen a headless run stands in
// for), paces frames and hands back their real duration, presents a frame's
// sorted DrawList and captures one as pixels. The other jobs are taking the
// platform's input (InputBackend) and making art ready to draw (ArtBackend);
// VideoBackend is the three together. See README.md beside this file.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/RendererChoice.h"
#include "platform/render/DrawList.h"
#include "platform/render/PixelSize.h"

namespace engine {

struct VideoConfig {
  std::string title = "Sparkle Rooms";
  int width = 1280, height = 720;  // window size in points
  int minWidth = 640, minHeight = 360;
  bool fullscreen = false;
  std::filesystem::path artFolder;  // <Name>.svg for every art name
  RendererChoice renderer = RendererChoice::Automatic;  // SDL_RENDER_DRIVER, when set, names it instead
};

// Straight (not premultiplied) RGBA, rows top to bottom.
struct CapturedImage {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  [[nodiscard]] Color At(int x, int y) const {  // 0..1 channels; outside the image: clear
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
  }
};

class WindowBackend {
 public:
  virtual ~WindowBackend() = default;

  virtual bool Open(const VideoConfig& config) = 0;  // false: error() says why, in one line
  virtual void Close() = 0;                          // safe when not open
  [[nodiscard]] virtual std::string error() const = 0;

  // Waits until the next frame is due and returns the seconds since the
  // previous one, clamped to kMaxFrameSeconds (the first frame: one 1/60 s).
  virtual float WaitFrame() = 0;
  // Whether WaitForEvent may block: a window on the desktop can sleep until
  // something happens; a browser's frame callback and a headless run cannot.
  [[nodiscard]] virtual bool CanWaitForEvents() const { return false; }
  // In place of WaitFrame while nothing needs a frame: sleeps until an event
  // is queued or `seconds` have passed since the previous frame began (none:
  // until an event), but never ends that frame sooner than WaitFrame would.
  // Returns the real seconds since the previous frame began, unclamped. In a
  // browser it returns at once: the page rested between frames instead.
  virtual double WaitForEvent(std::optional<double> seconds) {
    (void)seconds;
    return WaitFrame();
  }
  virtual void Present(const DrawList& list) = 0;
  // Whether Present and Capture show anything: a backend that draws nothing
  // is handed no draw list, which spares building one every frame.
  [[nodiscard]] virtual bool DrawsFrames() const { return true; }
  // Draws list into an off-screen image of that size (0: the screen's).
  [[nodiscard]] virtual std::optional<CapturedImage> Capture(const DrawList& list, int width, int height) = 0;
  virtual bool SavePng(const CapturedImage& image, const std::filesystem::path& file) = 0;  // false + log line

  [[nodiscard]] virtual PixelSize size() const = 0;  // drawable pixels

  static constexpr float kMaxFrameSeconds = 0.1f;  // a stall never becomes one huge game step
  static constexpr float kFixedStep = 1.0f / 60.0f;
};

}  // namespace engine
