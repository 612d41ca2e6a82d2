#include "app/Application.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/AdNetworks.h"
#include "app/ArtFolder.h"
#include "app/FrameLoop.h"
#include "app/Gallery.h"
#include "app/GameEntry.h"
#include "app/MainLoopHost.h"
#include "app/MemoryReport.h"
#include "app/SoundRender.h"
#include "app/StartupTrace.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SoundSynth.h"
#include "platform/backend/null/NullAudioDevice.h"
#include "platform/backend/null/NullVideoBackend.h"
#include "platform/backend/sdl/SdlAudioDevice.h"
#include "platform/backend/sdl/SdlPictureDecoder.h"
#include "platform/backend/sdl/SdlUrlOpener.h"
#include "platform/backend/sdl/SdlVideoBackend.h"
#include "platform/backend/vorbis/OggVorbis.h"
#include "platform/core/Log.h"
#include "platform/core/QuitRequest.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/input/EventSystem.h"
#include "platform/net/UrlOpener.h"
#include "platform/net/WebRequest.h"
#include "platform/render/PictureDecoding.h"
#include "platform/render/Texture.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Settings.h"
#include "platform/ui/LayoutSystem.h"

#ifndef SR_VERSION
#define SR_VERSION "dev"
#endif

namespace engine {
namespace {

constexpr const char* kLogFileName = "sparkle-rooms.log";

VideoConfig ConfigFor(const Options& options) {
  VideoConfig config;
  config.width = options.width;
  config.height = options.height;
  config.fullscreen = options.fullscreen;
  config.renderer = options.renderer;
  config.artFolder = options.artDir.empty() ? FindArtFolder() : options.artDir;
  return config;
}

// A sound file in the art folder's "sound" folder, named after an effect,
// plays instead of its recipe.
void UseSoundFiles(const std::filesystem::path& artFolder) {
  SoundSynth::SetReplacementFolder(artFolder.empty() ? artFolder : artFolder / "sound", DecodeOggVorbis);
}

FrameLoopSettings LoopSettingsFor(const Options& options) {
  FrameLoopSettings loop;
  if (!options.screenshot.empty()) {
    loop.screenshot = options.screenshot;
    loop.screenshotAt = options.seconds.value_or(Options::kDefaultScreenshotSeconds);
  } else if (options.seconds) {
    loop.stopAt = options.seconds;
  } else if (options.headless && !options.autoplay && !options.monkey) {
    loop.stopAt = Options::kDefaultHeadlessSeconds;
  }
  return loop;
}

// A new, empty data folder for an autoplay or monkey run, so it starts as a first run
// does (the tutorial included); empty when none can be made.
std::filesystem::path FreshDataFolder() {
  std::error_code ec;
  std::string pattern = (std::filesystem::temp_directory_path(ec) / "sparkle-rooms-autoplay-XXXXXX").string();
  if (ec || mkdtemp(pattern.data()) == nullptr) {
    Debug::LogWarning("App: no fresh data folder for autoplay; its settings stay in memory");
    return {};
  }
  return pattern;
}

bool IsNewOrEmptyFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  if (!std::filesystem::exists(folder, ec)) return !ec;
  return std::filesystem::is_directory(folder, ec) && std::filesystem::is_empty(folder, ec) && !ec;
}

// One game from an open video backend to its exit code, one frame per call.
class GameRun {
 public:
  GameRun(const Options& options, VideoBackend& video, const VideoConfig& config)
      : options_(options), video_(video) {
    QuitRequest::Clear();
    // A headless run is exact frame for frame: its sounds are made before
    // they are wired and its device runs from the first frame. In a window
    // nothing before the first frame waits for sound: the music is made on
    // workers and starts when ready, and the device opens once that frame
    // is shown (opening it can take a while), sources asked to play before
    // then waiting at their first sample.
    SoundSynth::SetRequestsWait(options.headless);
    if (options.headless) {
      audio_ = std::make_unique<NullAudioDevice>();
      OpenAudio();
    } else {
      audio_ = std::make_unique<SdlAudioDevice>();
    }
    world_ = std::make_unique<World>();
    EventSystem::Install(*world_);
    LayoutSystem::Install(*world_);
    WebDownloads::Install(*world_);
    Textures::SetDecoder([&video](const std::string& key, std::string_view bytes) {
      return video.LoadTextureFromBytes(key, bytes);
    });
    Textures::SetUploader([&video](const std::string& key, const DecodedPicture& picture) {
      return video.LoadTextureFromPixels(key, picture);
    });
    InstallSdlPictureDecoder();  // downloaded pictures are decoded in full before they are cached, headless too
    // The first scene draws at once, making the little it shows; the rest of
    // the art follows in the spare time of the frames after it.
    if (!options.headless) video.PrepareInBackground(ListArtNames(config.artFolder));
    UseSoundFiles(config.artFolder);
    if (const GameEntry& entry = CurrentGameEntry()) {
      entry(options);
    } else {
      Debug::LogWarning("App: no game is registered; running an empty world");
    }
    loop_.emplace(*world_, video_, *audio_, LoopSettingsFor(options));
    StartupTrace::Mark("first scene built");
  }

  bool Frame() {
    end_ = loop_->Frame();
    if (!firstFrameDone_) {
      firstFrameDone_ = true;
      StartupTrace::Mark("first frame shown");
      if (!audioOpen_ && !end_) OpenAudio();
    }
    if (!soundsMade_ && SoundSynth::inMaking() == 0) {
      soundsMade_ = true;
      StartupTrace::Mark("every sound made");
    }
    return !end_;
  }

  // Art still to make in spare time keeps the frames coming.
  [[nodiscard]] std::optional<FrameRest> Rest() {
    if (end_ || video_.hasSpareTimeWork()) return std::nullopt;
    return loop_->Rest();
  }

  int Finish() {
    world_->SendApplicationQuit();
    WebDownloads::CancelAll();
    Textures::SetDecoder({});
    Textures::SetUploader({});
    PictureDecoding::SetDecoder({});
    loop_.reset();
    world_.reset();
    audio_->Close();
    // The limiter should be a safety net: this says how often it was needed.
    const Mixer::LimiterReport limiter = Mixer::Main().limiterReport();
    Debug::Log("Audio: the limiter acted during " + std::to_string(limiter.limited) + " of " +
               std::to_string(limiter.effects) + " effects");
    if (const std::optional<int> code = QuitRequest::Pending()) return *code;
    if (options_.autoplay || options_.monkey) return 1;  // the window was closed before the bot or monkey was done
    if (end_ == LoopEnd::Quit && !options_.screenshot.empty()) {
      std::fprintf(stderr, "sparkle-rooms: the window was closed before the screenshot was taken\n");
      return 1;
    }
    if (end_ == LoopEnd::ScreenshotFailed) {
      std::fprintf(stderr, "sparkle-rooms: could not write the screenshot %s\n", options_.screenshot.c_str());
      return 1;
    }
    return 0;
  }

 private:
  void OpenAudio() {
    audio_->Open(Mixer::Main());
    audioOpen_ = true;
    StartupTrace::Mark("sound device open");
  }

  const Options& options_;
  VideoBackend& video_;
  std::unique_ptr<AudioDevice> audio_;
  bool audioOpen_ = false;
  bool firstFrameDone_ = false;
  bool soundsMade_ = false;
  std::unique_ptr<World> world_;
  std::optional<FrameLoop> loop_;
  std::optional<LoopEnd> end_;
};

// Everything a started run holds until its last frame, kept together so a
// host whose frames outlive RunApplication (a browser's) can keep it alive.
struct StartedRun {
  Options options;
  std::unique_ptr<VideoBackend> video;
  std::filesystem::path fresh;  // the autoplay run's own data folder, removed at the end
  std::unique_ptr<GameRun> game;

  int Finish() {
    int code = game->Finish();
    game.reset();
    if (!options.memoryReport.empty() && !WriteMemoryReport(options.memoryReport, *video) && code == 0) code = 1;
    video->Close();
    Settings::Close();
    Debug::CloseFile();
    if (!fresh.empty()) {
      std::error_code ec;
      std::filesystem::remove_all(fresh, ec);
    }
    return code;
  }
};

}  // namespace

int RunApplication(const Options& options) {
  StartupTrace::Begin();
  if (options.help) {
    std::fputs(UsageText().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("sparkle-rooms %s\n", SR_VERSION);
    return 0;
  }
  if (!options.renderSounds.empty()) {
    UseSoundFiles(ConfigFor(options).artFolder);
    return RenderSounds(options.renderSounds);
  }
  // The terminal is the player's: the whole log goes to the log file, and
  // only what may need their attention is echoed unless they ask for more.
  Debug::SetMinimumEcho(options.verbose ? LogLevel::Info : LogLevel::Warning);
  // A folder the player named that cannot hold their progress is refused
  // before anything starts: playing on would silently save nothing.
  if (!options.dataDir.empty()) {
    // The bot plays as a first run does; a folder that already holds a
    // player's progress would be neither that nor safe to play over.
    if (options.autoplay && !IsNewOrEmptyFolder(options.dataDir)) {
      std::fprintf(stderr, "sparkle-rooms: --autoplay --data-dir needs a new or empty folder; %s is not\n",
                   options.dataDir.c_str());
      return 2;
    }
    if (const std::string problem = DataFolder::Use(options.dataDir); !problem.empty()) {
      std::fprintf(stderr, "sparkle-rooms: --data-dir cannot be used: %s\n", problem.c_str());
      return 2;
    }
    Debug::Log("DataFolder: using " + options.dataDir);
  }
  if (options.seed) Random::Seed(*options.seed);
  if (options.monkey) Random::Seed(options.monkey->seed);
  ads::AdNetworks::InstallTestNetworks(options.ads);

  auto run = std::make_shared<StartedRun>();
  run->options = options;
  std::unique_ptr<VideoBackend>& video = run->video;
  if (options.headless)
    video = std::make_unique<NullVideoBackend>();
  else
    video = std::make_unique<SdlVideoBackend>();
  // Headless runs only record the addresses the game asks to open.
  if (options.headless)
    SetUrlOpener(nullptr);
  else
    SetUrlOpener(std::make_unique<SdlUrlOpener>());
  const VideoConfig config = ConfigFor(options);
  const bool opened = video->Open(config);
  StartupTrace::Mark("window and renderer");
  if (!opened) {
    std::fprintf(stderr,
                 "sparkle-rooms: %s; to play without a display run with --headless "
                 "(or under xvfb-run, or with SDL_VIDEODRIVER=offscreen)\n",
                 video->error().c_str());
    return 1;
  }
  if (config.artFolder.empty() && !options.headless)
    Debug::LogWarning("App: no art folder next to the program; pictures show as placeholders (see --art-dir)");
  if (!options.gallery.empty()) {
    const int code = WriteGallery(*video, options.gallery, config.artFolder) ? 0 : 1;
    video->Close();
    return code;
  }

  // Only the default folder may fall back: without it (a warning) the game
  // still runs, on defaults it never saves.
  const bool wantsFresh = (options.autoplay || options.monkey) && options.dataDir.empty();
  run->fresh = wantsFresh ? FreshDataFolder() : std::filesystem::path();
  const std::filesystem::path& fresh = run->fresh;
  bool usable = true;
  if (wantsFresh)
    usable = !fresh.empty() && DataFolder::Init(fresh);
  else if (options.dataDir.empty())
    usable = DataFolder::Init();
  if (usable) {
    Debug::OpenFile(DataFolder::Folder() / kLogFileName);
    Settings::Open(DataFolder::Folder() / "settings.db");
  } else {
    Settings::OpenInMemory();
  }
  StartupTrace::Mark("data folder and settings");
  run->game = std::make_unique<GameRun>(run->options, *video, config);
  return HostFrames([run] { return run->game->Frame(); }, [run] { return run->game->Rest(); },
                    [run] { return run->Finish(); })
      .value_or(0);
}

}  // namespace engine
