#include "platform/backend/sdl/SdlArtCacheWorker.h"

#include <SDL.h>
#include <SDL_image.h>

#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {
namespace {

void ReturnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

std::mutex& RasteriserTurn() {
  static std::mutex turn;
  return turn;
}

// The image library's SVG rasteriser keeps a small buffer it never frees.
// Its frames carry no frame pointers, so the sanitizer reports that leak at
// the caller of our last frame; this one-call function is that caller, and
// tests/sanitizer/lsan.supp names RasteriseSvg, the function above it. Keep
// anything else out of it.
[[gnu::noinline]] SDL_Surface* LoadSvgSurface(SDL_RWops* rw, int width, int height) {
  return IMG_LoadSizedSVG_RW(rw, width, height);
}

}  // namespace

SDL_Surface* RasteriseSvg(const std::string& svg, int width, int height) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (rw == nullptr) return nullptr;
  SDL_Surface* surface = nullptr;
  {
    const std::lock_guard<std::mutex> turn(RasteriserTurn());
    surface = LoadSvgSurface(rw, width, height);
  }
  SDL_RWclose(rw);
  return surface;
}

// Only 32-bit surfaces with an alpha channel are looked at (what SDL_image
// and our own code make); anything else counts as see-through.
bool IsOpaque(const SDL_Surface* surface) {
  const SDL_PixelFormat* format = surface->format;
  if (format->BytesPerPixel != 4 || format->Amask == 0 || SDL_MUSTLOCK(surface)) return false;
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x)
      if ((row[x] & format->Amask) != format->Amask) return false;
  }
  return true;
}

SdlArtCacheWorker::~SdlArtCacheWorker() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
  for (Done& done : done_) SDL_FreeSurface(done.surface);
}

void SdlArtCacheWorker::Submit(Job job) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (stop_ || Known(job.name, job.bucket)) return;
    queue_.push_back(std::move(job));
    StartThread();
  }
  wake_.notify_one();
}

void SdlArtCacheWorker::StartThread() {
#if !defined(__EMSCRIPTEN__)
  // The browser build has no threads; its frames call WorkOne instead.
  if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
#endif
}

void SdlArtCacheWorker::Trim() {
#if defined(__EMSCRIPTEN__)
  ReturnFreedMemory();
#else
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (stop_) return;
    trim_ = true;
    StartThread();
  }
  wake_.notify_one();
#endif
}

bool SdlArtCacheWorker::Known(const std::string& name, int bucket) const {
  const auto same = [&](const auto& job) { return job.name == name && job.bucket == bucket; };
  if (current_ && same(*current_)) return true;
  for (const Job& job : queue_)
    if (same(job)) return true;
  for (const Done& done : done_)
    if (same(done)) return true;
  return false;
}

std::optional<SdlArtCacheWorker::Done> SdlArtCacheWorker::TakeFinished() {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (done_.empty()) return std::nullopt;
  Done done = std::move(done_.front());
  done_.pop_front();
  return done;
}

std::optional<SdlArtCacheWorker::Done> SdlArtCacheWorker::Claim(const std::string& name, int bucket) {
  std::unique_lock<std::mutex> lock(mutex_);
  const auto same = [&](const auto& job) { return job.name == name && job.bucket == bucket; };
  for (auto it = queue_.begin(); it != queue_.end(); ++it) {
    if (!same(*it)) continue;
    queue_.erase(it);
    return std::nullopt;
  }
  finished_.wait(lock, [&] { return !current_ || !same(*current_); });
  for (auto it = done_.begin(); it != done_.end(); ++it) {
    if (!same(*it)) continue;
    Done done = std::move(*it);
    done_.erase(it);
    return done;
  }
  return std::nullopt;
}

void SdlArtCacheWorker::Clear() {
  std::deque<Done> dropped;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    queue_.clear();
    dropped.swap(done_);
    ++cleared_;
  }
  for (Done& done : dropped) SDL_FreeSurface(done.surface);
}

bool SdlArtCacheWorker::busy() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return current_.has_value() || !queue_.empty();
}

bool SdlArtCacheWorker::WorkOne() {
  Job job;
  uint64_t cleared = 0;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (queue_.empty()) return false;
    job = std::move(queue_.front());
    queue_.pop_front();
    current_ = Job{job.name, job.bucket, job.generation, {}};
    cleared = cleared_;
  }
  Done done = Work(job);
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    current_.reset();
    if (cleared == cleared_ && !stop_) {
      done_.push_back(std::move(done));
      done.surface = nullptr;
    }
  }
  finished_.notify_all();
  SDL_FreeSurface(done.surface);  // dropped by Clear while under way
  return true;
}

void SdlArtCacheWorker::Run() {
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [&] { return stop_ || trim_ || !queue_.empty(); });
      if (stop_) return;
      if (queue_.empty()) {
        trim_ = false;
        lock.unlock();
        ReturnFreedMemory();
        continue;
      }
    }
    WorkOne();
    const std::lock_guard<std::mutex> lock(mutex_);
    if (queue_.empty()) trim_ = true;  // the rasteriser's buffers of the burst just ended
  }
}

SdlArtCacheWorker::Done SdlArtCacheWorker::Work(const Job& job) const {
  Done done{job.name, job.bucket, job.generation, nullptr, false, {}};
  done.surface = RasteriseSvg(job.svg, job.bucket, job.bucket);  // fits the box, keeping the aspect
  if (done.surface == nullptr)
    done.error = IMG_GetError();
  else
    done.opaque = IsOpaque(done.surface);
  return done;
}

}  // namespace engine
