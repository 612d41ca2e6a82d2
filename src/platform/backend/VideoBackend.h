// VideoBackend: the whole contract between the engine and a screen. A
// backend opens and closes a window, paces frames and hands back their
// real duration, pumps the platform's events and reports them in the
// engine's terms (the frame loop hands them on), draws a
// sorted DrawList and captures one as pixels. The SDL backend is the real
// one; the null backend does the same headless with a fixed 1280 x 720
// screen and fixed 1/60 s frames.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/PlatformEvents.h"
#include "platform/render/ArtPreparation.h"
#include "platform/render/DrawList.h"
#include "platform/render/PictureDecoding.h"
#include "platform/render/PixelSize.h"

namespace engine {

struct VideoConfig {
  std::string title = "Sparkle Rooms";
  int width = 1280, height = 720;  // window size in points
  int minWidth = 640, minHeight = 360;
  bool fullscreen = false;
  std::filesystem::path artFolder;  // <Name>.svg for every art name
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

using ProgressCallback = std::function<void(float done)>;  // 0..1

class VideoBackend {
 public:
  virtual ~VideoBackend() = default;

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
  // Returns the real seconds since the previous frame began, unclamped.
  virtual double WaitForEvent(std::optional<double> seconds) {
    (void)seconds;
    return WaitFrame();
  }
  // What happened since the last pump: pointer and key events, focus and
  // the window going away or coming back, a new size, a request to quit.
  [[nodiscard]] virtual PlatformEvents PumpEvents() = 0;
  virtual void Present(const DrawList& list) = 0;
  // Whether Present and Capture show anything: a backend that draws nothing
  // is handed no draw list, which spares building one every frame.
  [[nodiscard]] virtual bool DrawsFrames() const { return true; }
  // Draws list into an off-screen image of that size (0: the screen's).
  [[nodiscard]] virtual std::optional<CapturedImage> Capture(const DrawList& list, int width, int height) = 0;
  virtual bool SavePng(const CapturedImage& image, const std::filesystem::path& file) = 0;  // false + log line

  // Makes art ready to draw ahead of time, calling progress after each name.
  virtual void Preload(const std::vector<std::string>& artNames, const ProgressCallback& progress) = 0;
  // Makes art ready a little at a time in the spare time of later frames, in
  // this order; a picture drawn before its turn is made when first drawn.
  virtual void PrepareInBackground(std::vector<std::string> artNames) { (void)artNames; }
  // Makes art ready at the sizes it will be drawn, before its first frame
  // and off the main thread where it can; later frames make the textures.
  virtual void PrepareAhead(const std::vector<ArtRequest>& requests) { (void)requests; }
  // Decodes a picture file (PNG, JPEG) into a texture drawn under the art
  // name key; its pixel size, or nullopt and a log line.
  virtual std::optional<PixelSize> LoadTextureFromFile(const std::string& key, const std::filesystem::path& file) = 0;
  // The same from bytes in memory (a downloaded picture); a texture of that
  // key is replaced. A backend that draws nothing may keep this default.
  virtual std::optional<PixelSize> LoadTextureFromBytes(const std::string& /*key*/, std::string_view /*bytes*/) {
    return std::nullopt;
  }
  // The same from straight RGBA pixels decoded off the main thread.
  virtual std::optional<PixelSize> LoadTextureFromPixels(const std::string& /*key*/, const DecodedPicture& picture) {
    return picture.size;
  }

  [[nodiscard]] virtual PixelSize size() const = 0;  // drawable pixels
  // The bytes the art's textures hold now, for the memory figures; a
  // backend that keeps no textures holds none.
  [[nodiscard]] virtual uint64_t textureBytes() const { return 0; }

  static constexpr float kMaxFrameSeconds = 0.1f;  // a stall never becomes one huge game step
  static constexpr float kFixedStep = 1.0f / 60.0f;
};

}  // namespace engine
