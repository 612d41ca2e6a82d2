// SdlArtCacheWorker: the art cache's SVG rasterising away from the main
// thread. Jobs (an SVG's text and the box it fills) queue for one worker
// thread, which parses, rasterises and checks the pixels for opacity; the
// main thread takes the finished surfaces and makes textures of them, since
// textures belong to the renderer's thread. Where there are no threads (a
// browser build) the queue is worked on the caller's thread instead, one job
// per call of WorkOne. A job carries the cache's generation, so surfaces made
// for a window size that has since changed can be recognised and dropped.
// Once the queue runs dry, and when asked to (Trim: big textures were let
// go), the worker hands the memory freed meanwhile back to the system: the
// C library keeps freed blocks of every thread's heap otherwise, a screenful
// of pixels each time. RasteriseSvg is the one way into the image library's SVG rasteriser: it
// runs one picture at a time, as that library does not promise more.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

struct SDL_Surface;

namespace engine {

// The SVG text rasterised to fit width x height, keeping its aspect; null
// when the library refuses it (its error is in SDL_GetError on this thread).
[[nodiscard]] SDL_Surface* RasteriseSvg(const std::string& svg, int width, int height);
// Every pixel fully covered (32-bit surfaces with alpha only).
[[nodiscard]] bool IsOpaque(const SDL_Surface* surface);

class SdlArtCacheWorker {
 public:
  struct Job {
    std::string name;
    int bucket = 0;
    uint64_t generation = 0;
    std::string svg;
  };
  struct Done {
    std::string name;
    int bucket = 0;
    uint64_t generation = 0;
    SDL_Surface* surface = nullptr;  // the taker owns it; null: the library refused the art
    bool opaque = false;
    std::string error;  // why surface is null
  };

  SdlArtCacheWorker() = default;
  ~SdlArtCacheWorker();  // stops the thread; surfaces never taken are freed
  SdlArtCacheWorker(const SdlArtCacheWorker&) = delete;
  SdlArtCacheWorker& operator=(const SdlArtCacheWorker&) = delete;

  void Submit(Job job);  // a job for a name and bucket already queued or under way is ignored
  [[nodiscard]] std::optional<Done> TakeFinished();  // one finished job, oldest first
  // The job for name at bucket: finished, it is handed over; under way, it is
  // waited for; still queued, it is dropped from the queue (the caller makes
  // the picture itself, sooner than waiting its turn); unknown: nullopt.
  [[nodiscard]] std::optional<Done> Claim(const std::string& name, int bucket);
  void Clear();  // drops the queue and every finished surface; a job under way is dropped when done
  bool WorkOne();  // works one queued job on this thread; false when none is queued
  void Trim();     // frees the unused heap memory, on the worker thread where there is one
  [[nodiscard]] bool busy() const;  // a job is queued or under way

 private:
  void Run();
  void StartThread();  // mutex_ held
  Done Work(const Job& job) const;
  bool Known(const std::string& name, int bucket) const;  // mutex_ held

  mutable std::mutex mutex_;
  std::condition_variable wake_;      // a job was queued, or stop_
  std::condition_variable finished_;  // a job under way finished
  std::deque<Job> queue_;
  std::optional<Job> current_;  // under way; only name, bucket and generation are kept
  std::deque<Done> done_;
  uint64_t cleared_ = 0;  // Clear calls, so a job under way across one is dropped
  bool stop_ = false;
  bool trim_ = false;  // hand freed memory back when next idle
  std::thread thread_;  // started with the first job
};

}  // namespace engine
