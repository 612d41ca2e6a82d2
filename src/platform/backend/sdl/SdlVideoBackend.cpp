#include "platform/backend/sdl/SdlVideoBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Screen.h"

namespace engine {
namespace {

#if !defined(__EMSCRIPTEN__)
constexpr Uint32 kMinimisedWaitMs = 100;
#endif
constexpr double kBackgroundSlice = 0.006;  // seconds: more than most pictures take to prepare
constexpr Uint32 kWorkerPollMs = 2;   // how often an idle loop looks for the worker's finished pictures

bool Requested(const char* driver) {
  const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
  return wanted != nullptr && SDL_strcasecmp(wanted, driver) == 0;
}

// SDL falls back to drawing in memory when no display answers; a player
// would then wait for a window that never shows, so that driver (and the
// dummy one) is used only when asked for by name.
bool InvisibleDriver(const char* driver) {
  return SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0;
}

// Checked before SDL is started, so the display libraries do not print
// their own complaints on top of our one line.
bool NoDisplayConfigured() {
#if defined(__linux__) && !defined(__ANDROID__)
  const auto set = [](const char* name) {
    const char* value = SDL_getenv(name);
    return value != nullptr && value[0] != '\0';
  };
  return !set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER");
#else
  return false;
#endif
}

// With only an X display named, trying Wayland as well merely prints a
// complaint from its library when the X display does not answer.
void PreferConfiguredDisplay() {
#if defined(__linux__) && !defined(__ANDROID__)
  const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
  if (SDL_getenv("SDL_VIDEODRIVER") == nullptr && (wayland == nullptr || wayland[0] == '\0'))
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_DEFAULT);  // SDL_VIDEODRIVER still wins
#endif
}

// A GPU shows itself on Linux as a render node; without one, OpenGL is a
// software rasteriser. Elsewhere a GPU is taken for granted.
bool MachineHasGpu() {
#if defined(__linux__) && !defined(__ANDROID__)
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
    if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
  return false;
#else
  return true;
#endif
}

bool DrawInSoftware(RendererChoice choice) {
  switch (choice) {
    case RendererChoice::Software: return true;
    case RendererChoice::Gpu: return false;
    case RendererChoice::Automatic: break;
  }
  const char* named = SDL_getenv("SDL_RENDER_DRIVER");
  if (named != nullptr && named[0] != '\0') return false;  // SDL takes the one named
  if (MachineHasGpu()) return false;
  Debug::Log("Video: no GPU render node; drawing with the software renderer");
  return true;
}

}  // namespace

SdlVideoBackend::~SdlVideoBackend() { Close(); }

bool SdlVideoBackend::Open(const VideoConfig& config) {
  Close();
  error_.clear();
  // Touch arrives as finger events; SDL's copies of them as mouse events
  // would press every button twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (NoDisplayConfigured()) {
    error_ = "cannot open a window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    return false;
  }
  PreferConfiguredDisplay();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error_ = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  ownsVideo_ = true;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (InvisibleDriver(driver) && !Requested(driver)) {
    error_ = "cannot open a window: no display answered";
    Close();
    return false;
  }
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (config.fullscreen ? static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP) : 0u);
  window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             std::max(config.width, config.minWidth), std::max(config.height, config.minHeight), flags);
  if (window_ == nullptr) {
    error_ = std::string("cannot open a window: ") + SDL_GetError();
    Close();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, config.minWidth, config.minHeight);
  // The offscreen driver has no GPU context to offer; elsewhere try the GPU
  // with vsync first (unless the choice is software) and fall back to
  // software drawing.
  const bool software = DrawInSoftware(config.renderer);
  // Drawn in software, the window's own pixels go to the display as they
  // are (X11's shared memory), not through an OpenGL texture SDL would
  // otherwise make for them, which brings the whole GL driver back.
  if (software) SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  if (!InvisibleDriver(driver) && !software)
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (renderer_ == nullptr) {
    error_ = std::string("cannot draw in the window: ") + SDL_GetError();
    Close();
    return false;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  if ((info.flags & SDL_RENDERER_TARGETTEXTURE) == 0)
    Debug::LogWarning(std::string("Video: the renderer '") + info.name + "' cannot draw off-screen; no captures");
  const int maxTexture = info.max_texture_width > 0 ? std::min(info.max_texture_width, info.max_texture_height) : 4096;
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  art_.Init(renderer_, config.artFolder, maxTexture);
  text_.Init(renderer_);
  drawer_.Init(renderer_, &art_, &text_);
  ArtPreparation::Install({[this](const std::vector<ArtRequest>& requests) { PrepareAhead(requests); },
                           [this](const std::vector<std::string>& art) {
                             for (const std::string& name : art) art_.ReleaseLarge(name);
                           }});
  SDL_DisplayMode mode{};
  if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0) framePeriod_ = 1.0 / mode.refresh_rate;
  // Making the renderer hides and shows the window once; that is no pause.
  SDL_PumpEvents();
  SDL_FlushEvent(SDL_WINDOWEVENT);
  UpdateSize();
  // Scenes are built before the first pump, so the opening size is set here.
  Screen::SetSize(drawable_.width, drawable_.height, pointScale_);
  pumped_ = {};
  sleepTimeout_ = Screen::sleepTimeout() - 1;  // differs, so the first frame applies it
  lastFrame_ = 0;
  away_ = false;
  Debug::Log(std::string("Video: ") + SDL_GetCurrentVideoDriver() + " window, " + info.name + " renderer, " +
             std::to_string(drawable_.width) + " x " + std::to_string(drawable_.height) + " pixels");
  return true;
}

void SdlVideoBackend::Close() {
  if (renderer_ != nullptr) Debug::Log("Video: art textures hold " + std::to_string(art_.textureBytes()) + " bytes");
  if (renderer_ != nullptr) ArtPreparation::Install({});
  drawer_.Shutdown();
  text_.Shutdown();
  art_.Shutdown();
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  window_ = nullptr;
  if (ownsVideo_) {
    IMG_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
  ownsVideo_ = false;
}

float SdlVideoBackend::WaitFrame() {
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
#if defined(__EMSCRIPTEN__)
  // In a browser the page's animation-frame callback paces the frames and
  // stops while the tab is hidden; a wait here would only spin its one
  // thread. Art still to prepare gets one slice of each frame instead.
  const uint64_t start = SDL_GetPerformanceCounter();
  PrepareInSpareTime(
      [&] { return static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency < kBackgroundSlice; });
#else
  if (away_) {
    SDL_WaitEventTimeout(nullptr, static_cast<int>(kMinimisedWaitMs));
  } else if (lastFrame_ != 0) {
    const auto elapsed = [&] { return static_cast<double>(SDL_GetPerformanceCounter() - lastFrame_) / frequency; };
    // Spare time before the frame is due goes to art still to prepare, one
    // picture at a time, while one more surely fits.
    PrepareInSpareTime([&] { return elapsed() + kBackgroundSlice < framePeriod_; });
    if (elapsed() < framePeriod_) SDL_Delay(static_cast<Uint32>((framePeriod_ - elapsed()) * 1000));
  }
#endif
  const uint64_t now = SDL_GetPerformanceCounter();
  const double seconds = lastFrame_ == 0 ? kFixedStep : static_cast<double>(now - lastFrame_) / frequency;
  lastFrame_ = now;
  return std::clamp(static_cast<float>(seconds), 0.0f, kMaxFrameSeconds);
}

bool SdlVideoBackend::CanWaitForEvents() const {
#if defined(__EMSCRIPTEN__)
  return false;
#else
  return window_ != nullptr && !away_;
#endif
}

double SdlVideoBackend::WaitForEvent(std::optional<double> seconds) {
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const auto elapsed = [&] {
    return lastFrame_ == 0 ? 0.0 : static_cast<double>(SDL_GetPerformanceCounter() - lastFrame_) / frequency;
  };
#if defined(__EMSCRIPTEN__)
  // A page cannot sleep inside a frame: its host has already rested between
  // frames, with the frame callback stopped, and only the time is left to tell.
  (void)seconds;
  const double rested = lastFrame_ == 0 ? kFixedStep : elapsed();
  lastFrame_ = SDL_GetPerformanceCounter();
  return rested;
#else
  // Art still to prepare is the idle time's first use, a picture at a time,
  // while no event has come and the wake-up is not near.
  const auto eventCame = [] {
    SDL_PumpEvents();
    return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE;
  };
  const auto spare = [&] { return !eventCame() && (!seconds || elapsed() + kBackgroundSlice < *seconds); };
  // While the worker rasterises, the sleep is short, so its pictures and the
  // rest of the list are taken in without running a frame.
  for (PrepareInSpareTime(spare); (art_.preparing() || backgroundNext_ < background_.size()) && spare();
       PrepareInSpareTime(spare))
    SDL_Delay(kWorkerPollMs);
  if (!seconds) {
    SDL_WaitEvent(nullptr);  // leaves the event queued for the pump
  } else if (const double left = *seconds - elapsed(); left > 0) {
    // Rounded up: waking a hair early would only find the step not yet due.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(left * 1000)));
  }
  // An event right after a frame still waits out the display's period, so a
  // moving mouse never runs frames faster than a ticking loop would.
  if (lastFrame_ != 0 && elapsed() < framePeriod_) SDL_Delay(static_cast<Uint32>((framePeriod_ - elapsed()) * 1000));
  const uint64_t now = SDL_GetPerformanceCounter();
  const double gap = lastFrame_ == 0 ? kFixedStep : static_cast<double>(now - lastFrame_) / frequency;
  lastFrame_ = now;
  return gap;
#endif
}

bool SdlVideoBackend::hasSpareTimeWork() const {
  return renderer_ != nullptr && (art_.preparing() || backgroundNext_ < background_.size());
}

PlatformEvents SdlVideoBackend::PumpEvents() {
  if (window_ == nullptr) {
    PlatformEvents closed;
    closed.quit = true;
    return closed;
  }
  ApplySleepSetting();
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) Handle(event);
  return std::exchange(pumped_, PlatformEvents{});
}

void SdlVideoBackend::Present(const DrawList& list) {
  if (renderer_ == nullptr) return;
  if (away_) return;  // nobody sees a minimised window
  // A frame in which nothing moved is not drawn again: the window keeps
  // showing the last one, so an idle screen costs next to nothing.
  if (!stale_ && list == shown_) return;
  drawer_.Draw(list, drawable_.width, drawable_.height);
  SDL_RenderPresent(renderer_);
  text_.EndFrame();
  shown_ = list;
  stale_ = false;
}

std::optional<CapturedImage> SdlVideoBackend::Capture(const DrawList& list, int width, int height) {
  if (renderer_ == nullptr) return std::nullopt;
  if (width <= 0 || height <= 0) width = drawable_.width, height = drawable_.height;
  SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
  if (target == nullptr || SDL_SetRenderTarget(renderer_, target) != 0) {
    Debug::LogError(std::string("Video: cannot draw off-screen at ") + std::to_string(width) + " x " +
                    std::to_string(height) + ": " + SDL_GetError());
    if (target != nullptr) SDL_DestroyTexture(target);
    return std::nullopt;
  }
  drawer_.Draw(list, width, height);
  CapturedImage image;
  image.width = width;
  image.height = height;
  image.rgba.resize(static_cast<size_t>(width) * height * 4);
  const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), width * 4) == 0;
  if (!read) Debug::LogError(std::string("Video: cannot read the captured pixels: ") + SDL_GetError());
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_DestroyTexture(target);
  if (!read) return std::nullopt;
  return image;
}

bool SdlVideoBackend::SavePng(const CapturedImage& image, const std::filesystem::path& file) {
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
    Debug::LogError("Video: not saving " + file.string() + ": the image is empty or malformed");
    return false;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width,
                                                            image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  const bool saved = surface != nullptr && IMG_SavePNG(surface, file.c_str()) == 0;
  if (!saved) Debug::LogError("Video: cannot write " + file.string() + ": " + SDL_GetError());
  SDL_FreeSurface(surface);
  return saved;
}

void SdlVideoBackend::Preload(const std::vector<std::string>& artNames, const ProgressCallback& progress) {
  // Rasterised at a typical item's size; other sizes follow when drawn.
  const float pixels = drawable_.height / 12.0f;
  // The progress shown on the way must not wait for the display: a present
  // that waits for vsync per step would take longer than the loading itself.
  const bool vsync = renderer_ != nullptr && !software_ && SDL_RenderSetVSync(renderer_, 0) == 0;
  for (size_t i = 0; i < artNames.size(); ++i) {
    if (renderer_ != nullptr) art_.Prepare(artNames[i], pixels);
    if (progress) progress(static_cast<float>(i + 1) / static_cast<float>(artNames.size()));
  }
  if (vsync) SDL_RenderSetVSync(renderer_, 1);
}

void SdlVideoBackend::PrepareAhead(const std::vector<ArtRequest>& requests) {
  for (const ArtRequest& request : requests) art_.PrepareAhead(request.art, request.pixelWidth, request.pixelHeight);
}

// Art asked for ahead comes first: it is for the screen about to be shown.
// The background list waits while the worker rasterises, as only one
// picture is rasterised at a time and the frame must not wait for it.
void SdlVideoBackend::PrepareInSpareTime(const std::function<bool()>& timeLeft) {
  const float artPixels = static_cast<float>(drawable_.height) / 12.0f;
  while (timeLeft() && art_.AdvancePreparation()) {
  }
  while (timeLeft() && !art_.preparing() && backgroundNext_ < background_.size())
    art_.Prepare(background_[backgroundNext_++], artPixels);
}

void SdlVideoBackend::PrepareInBackground(std::vector<std::string> artNames) {
  background_ = std::move(artNames);
  backgroundNext_ = 0;
}

std::optional<PixelSize> SdlVideoBackend::LoadTextureFromFile(const std::string& key,
                                                              const std::filesystem::path& file) {
  return art_.LoadFile(key, file);
}

std::optional<PixelSize> SdlVideoBackend::LoadTextureFromBytes(const std::string& key, std::string_view bytes) {
  return art_.LoadBytes(key, bytes);
}

std::optional<PixelSize> SdlVideoBackend::LoadTextureFromPixels(const std::string& key, const DecodedPicture& picture) {
  return art_.LoadPixels(key, picture);
}

bool SdlVideoBackend::isFullscreen() const {
  return window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

uint32_t SdlVideoBackend::windowId() const { return window_ != nullptr ? SDL_GetWindowID(window_) : 0; }

void SdlVideoBackend::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: pumped_.quit = true; break;
    case SDL_WINDOWEVENT: HandleWindowEvent(event); break;
    case SDL_APP_WILLENTERBACKGROUND: SetAway(true); break;
    case SDL_APP_DIDENTERFOREGROUND: SetAway(false); break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: art_.DropRasterised(); break;
    case SDL_KEYDOWN: HandleKey(event); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: HandlePointer(event); break;
    default: break;
  }
}

void SdlVideoBackend::HandleWindowEvent(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_EXPOSED: stale_ = true; break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      UpdateSize();
      art_.DropRasterised();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: pumped_.window.push_back(WindowChange::FocusGained); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: pumped_.window.push_back(WindowChange::FocusLost); break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: SetAway(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED: SetAway(false); break;
    default: break;
  }
}

void SdlVideoBackend::HandleKey(const SDL_Event& event) {
  if (event.key.repeat != 0) return;
  const SDL_Keycode key = event.key.keysym.sym;
  if (key == SDLK_F11) {
    const bool full = isFullscreen();
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
      Debug::LogWarning(std::string("Video: cannot switch fullscreen: ") + SDL_GetError());
    return;
  }
  if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) pumped_.input.push_back(InputEvent::KeyPress(Key::Escape));
  else if (key == SDLK_F3) pumped_.input.push_back(InputEvent::KeyPress(Key::F3));
  else pumped_.input.push_back(InputEvent::KeyPress(Key::Other));
}

void SdlVideoBackend::HandlePointer(const SDL_Event& event) {
  int pointsW = 0, pointsH = 0;
  SDL_GetWindowSize(window_, &pointsW, &pointsH);
  const std::optional<PointerSample> sample = pointers_.Translate(event, {pointsW, pointsH}, drawable_);
  if (!sample) return;
  switch (sample->phase) {
    case PointerSample::Phase::Down: pumped_.input.push_back(InputEvent::Down(sample->position, sample->id)); break;
    case PointerSample::Phase::Move: pumped_.input.push_back(InputEvent::Move(sample->position, sample->id)); break;
    case PointerSample::Phase::Up: pumped_.input.push_back(InputEvent::Up(sample->position, sample->id)); break;
  }
}

void SdlVideoBackend::UpdateSize() {
  int pixelsW = 0, pixelsH = 0, pointsW = 0, pointsH = 0;
  SDL_GetRendererOutputSize(renderer_, &pixelsW, &pixelsH);
  SDL_GetWindowSize(window_, &pointsW, &pointsH);
  drawable_ = {std::max(1, pixelsW), std::max(1, pixelsH)};
  pointScale_ = pointsW > 0 ? static_cast<float>(drawable_.width) / pointsW : 1.0f;
  pumped_.screen = ScreenMetrics{drawable_.width, drawable_.height, pointScale_};
  stale_ = true;
}

void SdlVideoBackend::SetAway(bool away) {
  if (away == away_) return;
  away_ = away;
  stale_ = true;
  lastFrame_ = 0;  // the time away is not a game step
  pumped_.window.push_back(away ? WindowChange::WentAway : WindowChange::CameBack);
}

void SdlVideoBackend::ApplySleepSetting() {
  const int wanted = Screen::sleepTimeout();
  if (wanted == sleepTimeout_) return;
  sleepTimeout_ = wanted;
  if (wanted == -1)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

}  // namespace engine
