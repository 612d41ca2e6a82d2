#include "platform/backend/sdl/SdlArtCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/backend/sdl/ArtSizeBucket.h"
#include "platform/backend/sdl/SvgEnd.h"
#include "platform/backend/sdl/SvgSize.h"
#include "platform/core/Log.h"
#include "platform/core/RegularFile.h"
#include "platform/render/PngChunks.h"
#include "platform/storage/DataFolder.h"

namespace engine {
namespace {

// Art is drawn at most kMaxArtBucket pixels across whatever it declares; a
// declared side beyond this is a broken or hostile file, not a picture.
constexpr int kMaxDeclaredSide = 16384;

// Our largest picture is under 30 KB; an SVG many times larger holds so many
// shapes that parsing it alone would hold up the first frame for seconds
// (a 100 MB one: half a minute and a gigabyte).
constexpr uintmax_t kMaxSvgBytes = 1u << 20;

// "Name" or "Room3/Name" (a room's own picture, in a subfolder): plain
// segments only, so a name from data never reaches outside the art folder.
bool IsArtName(const std::string& name) {
  const size_t slash = name.find('/');
  if (slash == std::string::npos) return DataFolder::IsPlainName(name) && name.find('\\') == std::string::npos;
  return IsArtName(name.substr(0, slash)) && name.find('/', slash + 1) == std::string::npos &&
         IsArtName(name.substr(slash + 1));
}

// SDL's software renderer draws into an XRGB8888 window picture: opaque art
// held in that format is copied onto it as plain memory instead of pixel by
// pixel, with the same colours; where it is blended the drawing uses a twin
// with alpha (SdlAlphaTwins). A GPU renderer reads the unused byte as alpha,
// so there the art keeps its own format.
SDL_Surface* InDrawingFormat(SDL_Renderer* renderer, SDL_Surface* opaque) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) == 0) return opaque;
  SDL_Surface* solid = SDL_ConvertSurfaceFormat(opaque, SDL_PIXELFORMAT_RGB888, 0);
  if (solid == nullptr) return opaque;
  SDL_FreeSurface(opaque);
  return solid;
}

}  // namespace

SdlArtCache::~SdlArtCache() { Shutdown(); }

void SdlArtCache::Init(SDL_Renderer* renderer, std::filesystem::path folder, int maxTextureSize) {
  Shutdown();
  renderer_ = renderer;
  folder_ = std::move(folder);
  maxTextureSize_ = std::clamp(maxTextureSize, kMinArtBucket, kMaxArtBucket);
  MakePlaceholder();
}

void SdlArtCache::Shutdown() {
  worker_.Clear();
  ++generation_;
  for (auto& [name, entry] : entries_) {
    for (auto& [size, texture] : entry.bySize) Destroy(texture);
    if (entry.file != nullptr) Destroy(entry.file);
  }
  entries_.clear();
  if (placeholder_ != nullptr) Destroy(placeholder_);
  placeholder_ = nullptr;
  renderer_ = nullptr;
}

SdlArtCache::Art SdlArtCache::Get(const std::string& name, float pixelWidth, float pixelHeight) {
  Entry& entry = Load(name);
  if (entry.file != nullptr) return {entry.file, false, opaque_.count(entry.file) != 0};
  if (entry.missing) return {placeholder_, true};
  SDL_Texture* texture = Rasterise(name, entry, pixelWidth, pixelHeight);
  return texture != nullptr ? Art{texture, false, opaque_.count(texture) != 0} : Art{placeholder_, true};
}

void SdlArtCache::Destroy(SDL_Texture* texture) {
  opaque_.erase(texture);  // a later texture may get the same address
  SDL_DestroyTexture(texture);
}

bool SdlArtCache::Prepare(const std::string& name, float pixels) { return !Get(name, pixels, pixels).placeholder; }

bool SdlArtCache::IsMissing(const std::string& name) {
  const Entry& entry = Load(name);
  return entry.missing && entry.file == nullptr;
}

std::optional<PixelSize> SdlArtCache::LoadFile(const std::string& key, const std::filesystem::path& file) {
  if (renderer_ == nullptr) return std::nullopt;
  SDL_Surface* surface = IMG_Load(file.c_str());
  if (surface == nullptr) {
    Debug::LogWarning("Video: cannot decode the picture " + file.string() + ": " + IMG_GetError());
    return std::nullopt;
  }
  return Keep(key, surface);
}

std::optional<PixelSize> SdlArtCache::LoadBytes(const std::string& key, std::string_view bytes) {
  if (renderer_ == nullptr) return std::nullopt;
  // A PNG cut short or with a chunk longer than the file would hang the
  // decoder (see PngChunks); a JPEG reader stops at the end by itself.
  if (bytes.substr(0, 4) == "\x89PNG" && !PngChunksFit(bytes)) {
    Debug::LogWarning("Video: cannot decode the picture for '" + key + "': its PNG chunks run past its end");
    return std::nullopt;
  }
  // Only the decoder the signature names runs: guessing the format would let
  // a downloaded "picture" reach every decoder the library has (the SVG one
  // among them) whenever its own reader refuses it.
  const bool png = bytes.substr(0, 4) == "\x89PNG";
  const bool jpeg = bytes.substr(0, 2) == "\xFF\xD8";
  if (!png && !jpeg) {
    Debug::LogWarning("Video: cannot decode the picture for '" + key + "': it is neither PNG nor JPEG");
    return std::nullopt;
  }
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* surface = nullptr;
  if (stream != nullptr) {
    surface = png ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream);
    SDL_RWclose(stream);
  }
  if (surface == nullptr) {
    Debug::LogWarning("Video: cannot decode the picture for '" + key + "': " + IMG_GetError());
    return std::nullopt;
  }
  return Keep(key, surface);
}

std::optional<PixelSize> SdlArtCache::LoadPixels(const std::string& key, const DecodedPicture& picture) {
  const PixelSize size = picture.size;
  if (renderer_ == nullptr || size.width <= 0 || size.height <= 0 ||
      picture.rgba.size() != static_cast<size_t>(size.width) * static_cast<size_t>(size.height) * 4)
    return std::nullopt;
  // The surface only borrows the pixels; Keep copies them into a texture.
  SDL_Surface* borrowed = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(picture.rgba.data()), size.width,
                                                             size.height, 32, size.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (borrowed == nullptr) {
    Debug::LogWarning("Video: cannot make the picture for '" + key + "': " + SDL_GetError());
    return std::nullopt;
  }
  return Keep(key, borrowed);
}

std::optional<PixelSize> SdlArtCache::Keep(const std::string& key, SDL_Surface* surface) {
  const PixelSize size{surface->w, surface->h};
  SDL_Texture* texture = MakeTexture(surface, IsOpaque(surface));
  if (texture == nullptr) return std::nullopt;
  Entry& entry = entries_[key];
  if (entry.file != nullptr) Destroy(entry.file);
  entry.file = texture;
  entry.loaded = true;
  return size;
}

void SdlArtCache::DropRasterised() {
  worker_.Clear();
  ++generation_;
  for (auto& [name, entry] : entries_) {
    for (auto& [size, texture] : entry.bySize) Destroy(texture);
    entry.bySize.clear();
  }
}

void SdlArtCache::ReleaseLarge(const std::string& name) {
  const auto found = entries_.find(name);
  if (found == entries_.end()) return;
  auto& bySize = found->second.bySize;
  const auto large = bySize.upper_bound(kFineBucketsFrom);
  if (large == bySize.end()) return;
  for (auto it = large; it != bySize.end(); it = bySize.erase(it)) Destroy(it->second);
  worker_.Trim();
}

size_t SdlArtCache::textureBytes() const {
  const auto bytes = [](SDL_Texture* texture) {
    int w = 0, h = 0;
    if (texture != nullptr) SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    return static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
  };
  size_t total = bytes(placeholder_);
  for (const auto& [name, entry] : entries_) {
    for (const auto& [size, texture] : entry.bySize) total += bytes(texture);
    total += bytes(entry.file);
  }
  return total;
}

SdlArtCache::Entry& SdlArtCache::Load(const std::string& name) {
  Entry& entry = entries_[name];
  if (entry.loaded) return entry;
  entry.loaded = true;
  entry.missing = true;
  if (!IsArtName(name)) {
    Debug::LogWarning("Video: '" + name + "' is not an art name; drawing a placeholder");
    return entry;
  }
  const std::filesystem::path file = folder_ / (name + ".svg");
  // Never blocks: a FIFO or a device under an art name is refused at once.
  FileRead read = ReadRegularFile(file, kMaxSvgBytes);
  if (read.status == FileReadStatus::Missing) {
    Debug::LogWarning("Video: missing art '" + name + "' (no " + file.string() + "); drawing a placeholder");
    return entry;
  }
  if (read.status == FileReadStatus::TooLarge) {
    Debug::LogWarning("Video: art '" + name + "' is " + std::to_string(read.size) + " bytes, over the " +
                      std::to_string(kMaxSvgBytes) + " an art file may have (" + file.string() +
                      "); drawing a placeholder");
    return entry;
  }
  if (read.status != FileReadStatus::Read) {
    Debug::LogWarning("Video: cannot read art '" + name + "' (" + file.string() + ": " + read.error +
                      "); drawing a placeholder");
    return entry;
  }
  std::string svg = std::move(read.bytes);
  // The declared size gives the picture's aspect, which every later size
  // keeps. It is read, never drawn: a file declaring a huge size would take
  // gigabytes (or crash the rasteriser) at that size.
  const std::optional<SvgSize> declared = ReadSvgSize(svg);
  if (!declared) {
    Debug::LogWarning("Video: art '" + name + "' is not a readable SVG (" + file.string() +
                      ": no size in its <svg> element); drawing a placeholder");
    return entry;
  }
  if (declared->width > kMaxDeclaredSide || declared->height > kMaxDeclaredSide) {
    Debug::LogWarning("Video: art '" + name + "' declares " + std::to_string(std::lround(declared->width)) + "x" +
                      std::to_string(std::lround(declared->height)) + " px, beyond the " +
                      std::to_string(kMaxDeclaredSide) + " px limit (" + file.string() + "); drawing a placeholder");
    return entry;
  }
  // Parsed once at a small size, so a file that only looks like an SVG is
  // found now rather than in the middle of play.
  SDL_Surface* probe = RasteriseSvg(svg, kMinArtBucket, kMinArtBucket);
  if (probe == nullptr) {
    Debug::LogWarning("Video: art '" + name + "' is not a readable SVG (" + file.string() + "): " + IMG_GetError());
    return entry;
  }
  SDL_FreeSurface(probe);
  // Drawn all the same: part of a picture says more than a placeholder.
  if (!SvgEndsWhole(svg))
    Debug::LogWarning("Video: art '" + name + "' stops before the end of its <svg> element (" + file.string() +
                      "); the file is cut short and draws only in part");
  entry.naturalWidth = static_cast<float>(declared->width);
  entry.naturalHeight = static_cast<float>(declared->height);
  entry.svg = std::move(svg);
  entry.missing = false;
  return entry;
}

int SdlArtCache::BucketFor(const Entry& entry, float pixelWidth, float pixelHeight) const {
  const float natW = entry.naturalWidth, natH = entry.naturalHeight;
  const float scale = std::max(std::fabs(pixelWidth) / natW, std::fabs(pixelHeight) / natH);
  return ArtSizeBucket(std::max(natW, natH) * scale, maxTextureSize_);
}

void SdlArtCache::PrepareAhead(const std::string& name, float pixelWidth, float pixelHeight) {
  if (renderer_ == nullptr) return;
  Entry& entry = Load(name);
  if (entry.missing || entry.file != nullptr) return;
  const int bucket = BucketFor(entry, pixelWidth, pixelHeight);
  if (entry.bySize.count(bucket) != 0) return;
  worker_.Submit({name, bucket, generation_, entry.svg});
}

bool SdlArtCache::AdvancePreparation() {
  std::optional<SdlArtCacheWorker::Done> done = worker_.TakeFinished();
  if (!done && worker_.WorkOne()) done = worker_.TakeFinished();
  if (!done) return false;
  const std::string name = done->name;
  Entry& entry = Load(name);
  KeepPrepared(name, entry, std::move(*done));
  return true;
}

SDL_Texture* SdlArtCache::KeepPrepared(const std::string& name, Entry& entry, SdlArtCacheWorker::Done done) {
  // Made for a window size since left, or already made by a draw that
  // could not wait: the pixels are not wanted.
  if (done.generation != generation_ || entry.missing || entry.bySize.count(done.bucket) != 0) {
    SDL_FreeSurface(done.surface);
    return nullptr;
  }
  if (done.surface == nullptr) {
    Debug::LogWarning("Video: cannot rasterise art '" + name + "' at " + std::to_string(done.bucket) +
                      " px: " + done.error);
    entry.missing = true;
    return nullptr;
  }
  SDL_Texture* texture = MakeTexture(done.surface, done.opaque);
  if (texture != nullptr) entry.bySize[done.bucket] = texture;
  return texture;
}

SDL_Texture* SdlArtCache::Rasterise(const std::string& name, Entry& entry, float pixelWidth, float pixelHeight) {
  const int bucket = BucketFor(entry, pixelWidth, pixelHeight);
  if (const auto it = entry.bySize.find(bucket); it != entry.bySize.end()) return it->second;
  // Asked for ahead: the worker's picture, waited for if it is being made.
  if (std::optional<SdlArtCacheWorker::Done> done = worker_.Claim(name, bucket)) {
    if (SDL_Texture* texture = KeepPrepared(name, entry, std::move(*done))) return texture;
    if (entry.missing) return nullptr;
  }
  SDL_Surface* surface = RasteriseSvg(entry.svg, bucket, bucket);  // fits the box, keeping the aspect
  if (surface == nullptr) {
    Debug::LogWarning("Video: cannot rasterise art '" + name + "' at " + std::to_string(bucket) +
                      " px: " + IMG_GetError());
    entry.missing = true;
    return nullptr;
  }
  SDL_Texture* texture = MakeTexture(surface, IsOpaque(surface));
  if (texture != nullptr) entry.bySize[bucket] = texture;
  return texture;
}

SDL_Texture* SdlArtCache::MakeTexture(SDL_Surface* surface, bool opaque) {
  if (opaque) surface = InDrawingFormat(renderer_, surface);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (texture == nullptr) {
    Debug::LogWarning(std::string("Video: cannot make a texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  if (opaque) opaque_.insert(texture);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

// A pale rounded square with soft edges: visible enough to notice, quiet
// enough not to ruin a screen while art is still being made.
void SdlArtCache::MakePlaceholder() {
  constexpr int kSize = 64;
  constexpr float kRadius = 14, kSoftness = 2.5f;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return;
  auto* pixels = static_cast<uint8_t*>(surface->pixels);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Distance outside the rounded square, negative inside.
      const float half = kSize * 0.5f - 1, cx = std::fabs(x + 0.5f - kSize * 0.5f),
                  cy = std::fabs(y + 0.5f - kSize * 0.5f);
      const float qx = std::max(cx - (half - kRadius), 0.0f), qy = std::max(cy - (half - kRadius), 0.0f);
      const float outside = std::sqrt(qx * qx + qy * qy) - kRadius;
      const float coverage = std::clamp(0.5f - outside / kSoftness, 0.0f, 1.0f);
      uint8_t* p = pixels + y * surface->pitch + x * 4;
      p[0] = 214, p[1] = 200, p[2] = 226, p[3] = static_cast<uint8_t>(170 * coverage);
    }
  }
  placeholder_ = MakeTexture(surface, false);
}

}  // namespace engine
