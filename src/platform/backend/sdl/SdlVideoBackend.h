// SdlVideoBackend: the desktop (and later phone and web) screen through
// SDL2. It opens a resizable, high-DPI aware window (fullscreen on request,
// F11 toggles), draws DrawLists with SDL_Renderer, and reports mouse and
// touch as pointer events, Escape / the Android back key as the back key,
// focus, the window going away or coming back, and resizes from its pump.
// Frames are paced by vsync, and by a sleep to the display's rate where
// vsync does not block (some virtual displays), so an idle game never spins
// a core; while minimised it wakes only for events or ten times a second,
// and while nothing needs a frame it sleeps until an event or the next due
// time (WaitForEvent), preparing background art first.
// SDL's offscreen driver (asked for by SDL_VIDEODRIVER=offscreen) draws in
// software with no display; it is never picked on its own, so a missing
// display is an error, not an invisible window. SDL stays in the .cpp files
// of this folder.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/backend/VideoBackend.h"
#include "platform/backend/sdl/SdlArtCache.h"
#include "platform/backend/sdl/SdlDrawListRenderer.h"
#include "platform/backend/sdl/SdlPointerTranslator.h"
#include "platform/backend/sdl/SdlTextRenderer.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class SdlVideoBackend final : public VideoBackend {
 public:
  SdlVideoBackend() = default;
  ~SdlVideoBackend() override;
  SdlVideoBackend(const SdlVideoBackend&) = delete;
  SdlVideoBackend& operator=(const SdlVideoBackend&) = delete;

  bool Open(const VideoConfig& config) override;
  void Close() override;
  [[nodiscard]] std::string error() const override { return error_; }

  float WaitFrame() override;
  [[nodiscard]] bool CanWaitForEvents() const override;
  double WaitForEvent(std::optional<double> seconds) override;
  [[nodiscard]] bool hasSpareTimeWork() const override;
  [[nodiscard]] PlatformEvents PumpEvents() override;
  void Present(const DrawList& list) override;
  [[nodiscard]] std::optional<CapturedImage> Capture(const DrawList& list, int width, int height) override;
  bool SavePng(const CapturedImage& image, const std::filesystem::path& file) override;

  void Preload(const std::vector<std::string>& artNames, const ProgressCallback& progress) override;
  void PrepareInBackground(std::vector<std::string> artNames) override;
  // While open, this and the art cache's ReleaseLarge are ArtPreparation's handlers.
  void PrepareAhead(const std::vector<ArtRequest>& requests) override;
  std::optional<PixelSize> LoadTextureFromFile(const std::string& key, const std::filesystem::path& file) override;
  std::optional<PixelSize> LoadTextureFromBytes(const std::string& key, std::string_view bytes) override;
  std::optional<PixelSize> LoadTextureFromPixels(const std::string& key, const DecodedPicture& picture) override;

  [[nodiscard]] PixelSize size() const override { return drawable_; }
  [[nodiscard]] uint64_t textureBytes() const override { return art_.textureBytes(); }
  [[nodiscard]] bool isFullscreen() const;
  [[nodiscard]] bool usesSoftwareRenderer() const { return software_; }
  [[nodiscard]] uint32_t windowId() const;  // SDL's id of the window, 0 when closed (tests resize it)

 private:
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(const SDL_Event& event);
  void HandleKey(const SDL_Event& event);
  void HandlePointer(const SDL_Event& event);
  void UpdateSize();
  void SetAway(bool away);
  void ApplySleepSetting();
  void PrepareInSpareTime(const std::function<bool()>& timeLeft);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SdlArtCache art_;
  SdlTextRenderer text_;
  SdlDrawListRenderer drawer_;
  SdlPointerTranslator pointers_;
  std::string error_;
  PixelSize drawable_{1280, 720};
  float pointScale_ = 1;  // drawable pixels per window point
  bool software_ = false;
  bool ownsVideo_ = false;
  bool away_ = false;      // hidden, minimised or sent to the background
  PlatformEvents pumped_;  // what the pump under way has seen
  int sleepTimeout_ = 0;  // the Screen setting last applied
  double framePeriod_ = 1.0 / 60;
  uint64_t lastFrame_ = 0;  // performance counter at the previous WaitFrame
  std::vector<std::string> background_;  // art still to prepare in spare frame time
  size_t backgroundNext_ = 0;
  DrawList shown_;          // what the window shows now
  bool stale_ = true;       // the window lost what it showed (resize, expose, restore)
};

}  // namespace engine
