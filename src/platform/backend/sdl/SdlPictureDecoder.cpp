#include "platform/backend/sdl/SdlPictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "platform/render/PictureDecoding.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// A byte at a time, the JPEG reader takes as much as it is given; handing
// it little at once lets the budget be looked at often. PNG readers get
// whole reads: the browser build's reader takes a short read of a chunk for
// the end of the data.
constexpr size_t kMostBytesPerRead = 512;

struct Source {
  std::string_view bytes;
  size_t at = 0;
  Clock::time_point deadline;
  bool readPastEnd = false;
  bool outOfTime = false;
  bool shortReads = false;  // at most kMostBytesPerRead bytes a read
};

Source& SourceOf(SDL_RWops* stream) { return *static_cast<Source*>(stream->hidden.unknown.data1); }

Sint64 Size(SDL_RWops* stream) { return static_cast<Sint64>(SourceOf(stream).bytes.size()); }

Sint64 Seek(SDL_RWops* stream, Sint64 offset, int whence) {
  Source& source = SourceOf(stream);
  const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? static_cast<Sint64>(source.at) : Size(stream);
  const Sint64 to = base + offset;
  if (to < 0 || to > Size(stream)) return SDL_SetError("seek outside the picture");
  source.at = static_cast<size_t>(to);
  return to;
}

// A reader that asks for more than is left wants the picture's missing part
// (the JPEG reader asks for a buffer at a time, so for it only a read with
// nothing left counts). Whatever is not given is handed over as zeros: the
// PNG reader does not look at how much it got, and zeros end it with an
// error rather than a loop.
size_t Read(SDL_RWops* stream, void* into, size_t size, size_t count) {
  Source& source = SourceOf(stream);
  if (size == 0 || count == 0) return 0;
  const size_t left = source.bytes.size() - source.at;
  if (size == 1 ? left == 0 : size * count > left) source.readPastEnd = true;
  if (Clock::now() > source.deadline) source.outOfTime = true;
  size_t objects = source.outOfTime ? 0 : std::min(count, left / size);
  if (size == 1 && source.shortReads) objects = std::min(objects, kMostBytesPerRead);
  std::memcpy(into, source.bytes.data() + source.at, size * objects);
  std::memset(static_cast<char*>(into) + size * objects, 0, size * (count - objects));
  source.at += size * objects;
  return objects;
}

size_t Write(SDL_RWops*, const void*, size_t, size_t) { return 0; }
int Close(SDL_RWops* stream) {
  SDL_FreeRW(stream);
  return 0;
}

// The surface's pixels as straight RGBA; frees surface.
DecodedPicture PixelsOf(SDL_Surface* surface) {
  DecodedPicture picture;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surface);
  if (rgba == nullptr) {
    picture.refusal = std::string("could not be converted (") + SDL_GetError() + ")";
    return picture;
  }
  picture.size = {rgba->w, rgba->h};
  const size_t row = static_cast<size_t>(rgba->w) * 4;
  picture.rgba.resize(row * static_cast<size_t>(rgba->h));
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(picture.rgba.data() + row * static_cast<size_t>(y), static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, row);
  SDL_FreeSurface(rgba);
  return picture;
}

// The image library keeps its error text per thread, made on first use; a
// thread it did not start itself never hands that back, so the decoding
// thread gives it back when it ends.
struct ImageLibraryThreadState {
  ~ImageLibraryThreadState() { SDL_TLSCleanup(); }
};

}  // namespace

DecodedPicture DecodePictureInFull(std::string_view bytes, double budgetSeconds) {
  static thread_local ImageLibraryThreadState threadState;
  (void)threadState;
  const auto refused = [](std::string why) { return DecodedPicture{std::move(why), {}, {}}; };
  const bool png = bytes.substr(0, 4) == "\x89PNG";
  const bool jpeg = bytes.substr(0, 2) == "\xFF\xD8";
  if (!png && !jpeg) return refused("is not a PNG or JPEG");
  Source source{bytes, 0,
                Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(budgetSeconds))};
  source.shortReads = jpeg;
  SDL_RWops* stream = SDL_AllocRW();
  if (stream == nullptr) return refused(std::string("could not be read (") + SDL_GetError() + ")");
  stream->type = SDL_RWOPS_UNKNOWN;
  stream->size = &Size;
  stream->seek = &Seek;
  stream->read = &Read;
  stream->write = &Write;
  stream->close = &Close;
  stream->hidden.unknown.data1 = &source;
  SDL_Surface* surface = png ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream);
  SDL_RWclose(stream);
  const std::string error = surface == nullptr ? IMG_GetError() : "";
  if (surface != nullptr && (source.outOfTime || source.readPastEnd)) {
    SDL_FreeSurface(surface);
    surface = nullptr;
  }
  if (source.outOfTime) return refused("took longer than " + std::to_string(static_cast<int>(budgetSeconds * 1000)) + " ms to decode");
  if (source.readPastEnd) return refused("ends before its picture does");
  if (surface == nullptr) return refused("does not decode (" + error + ")");
  return PixelsOf(surface);
}

void InstallSdlPictureDecoder() {
  // Started here, on the main thread: the readers start it on first use
  // otherwise, from whichever thread that is.
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  PictureDecoding::SetDecoder(&DecodePictureInFull);
}

}  // namespace engine
