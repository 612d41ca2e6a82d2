// SdlArtCache: the textures behind art names. An art name is a plain file
// name, or a room's own version of one ("Room3/Door_A"), and names the file
// <art folder>/<name>.svg, rasterised by SDL2_image at the size it is shown
// (rounded up to an ArtSizeBucket, keeping the aspect its <svg> element
// declares) and kept per size, so every size that is drawn stays sharp. It is
// never drawn at its declared size, and art declaring more than 16384 px on
// a side is refused with a warning. A resize
// drops the rasterised textures and they are made again at the new sizes.
// Picture files (PNG, JPEG: downloaded images) become one texture under a
// key of their own; a key wins over an SVG of the same name. A missing or
// broken picture logs one warning per name and draws as a soft
// placeholder. Art can also be asked for ahead of drawing (PrepareAhead):
// a worker thread rasterises it and AdvancePreparation, called in spare frame
// time, makes the textures; art drawn before it is ready is taken from the
// worker or, still queued, made at once, so no picture is ever left out.
// Needs an SDL renderer; called from the main thread only.
#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/backend/VideoBackend.h"
#include "platform/backend/sdl/SdlArtCacheWorker.h"
#include "platform/render/PictureDecoding.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

class SdlArtCache {
 public:
  struct Art {
    SDL_Texture* texture = nullptr;  // never null once Init ran
    bool placeholder = false;
    bool opaque = false;  // every pixel fully covered: may be copied without blending
  };

  SdlArtCache() = default;
  ~SdlArtCache();
  SdlArtCache(const SdlArtCache&) = delete;
  SdlArtCache& operator=(const SdlArtCache&) = delete;

  void Init(SDL_Renderer* renderer, std::filesystem::path folder, int maxTextureSize);
  void Shutdown();  // frees every texture; Init may follow

  // The texture for name drawn at about pixelWidth x pixelHeight.
  [[nodiscard]] Art Get(const std::string& name, float pixelWidth, float pixelHeight);
  bool Prepare(const std::string& name, float pixels);  // rasterise ahead; false when missing
  // Queues name at the size Get would make for pixelWidth x pixelHeight, for
  // the worker; nothing when that texture exists or the art is missing.
  void PrepareAhead(const std::string& name, float pixelWidth, float pixelHeight);
  // One step of that preparation on this thread: makes the texture of one
  // finished picture or, where there is no worker thread, rasterises one.
  // false when nothing was left to do.
  bool AdvancePreparation();
  [[nodiscard]] bool preparing() const { return worker_.busy(); }  // the worker has pictures to make
  std::optional<PixelSize> LoadFile(const std::string& key, const std::filesystem::path& file);
  std::optional<PixelSize> LoadBytes(const std::string& key, std::string_view bytes);  // PNG or JPEG in memory
  std::optional<PixelSize> LoadPixels(const std::string& key, const DecodedPicture& picture);  // decoded elsewhere
  void ReleaseLarge(const std::string& name);  // drops name's textures above kFineBucketsFrom px; small ones stay
  void DropRasterised();  // the window changed size; pictures under way for the old one are dropped too
  [[nodiscard]] bool IsMissing(const std::string& name);
  [[nodiscard]] size_t textureBytes() const;  // pixels held by every texture here, 4 bytes each

 private:
  struct Entry {
    bool loaded = false;
    bool missing = false;
    std::string svg;  // the file's text, parsed again per size
    float naturalWidth = 0, naturalHeight = 0;  // as the file declares, for the aspect
    std::map<int, SDL_Texture*> bySize;  // bucket -> texture
    SDL_Texture* file = nullptr;         // a decoded picture file
  };

  Entry& Load(const std::string& name);
  int BucketFor(const Entry& entry, float pixelWidth, float pixelHeight) const;
  SDL_Texture* Rasterise(const std::string& name, Entry& entry, float pixelWidth, float pixelHeight);
  SDL_Texture* KeepPrepared(const std::string& name, Entry& entry, SdlArtCacheWorker::Done done);  // a worker's picture
  SDL_Texture* MakeTexture(SDL_Surface* surface, bool opaque);  // frees surface
  void Destroy(SDL_Texture* texture);
  std::optional<PixelSize> Keep(const std::string& key, SDL_Surface* surface);  // the decoded picture of key; frees surface
  void MakePlaceholder();

  SDL_Renderer* renderer_ = nullptr;
  std::filesystem::path folder_;
  int maxTextureSize_ = 4096;
  std::unordered_map<std::string, Entry> entries_;
  SDL_Texture* placeholder_ = nullptr;
  std::unordered_set<SDL_Texture*> opaque_;
  uint64_t generation_ = 0;  // counts DropRasterised and Shutdown: what the worker made before is stale
  SdlArtCacheWorker worker_;
};

}  // namespace engine
