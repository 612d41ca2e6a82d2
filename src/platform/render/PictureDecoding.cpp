// PictureDecoding: one worker thread and its queue of jobs. The worker is a
// function-local static, so it is stopped and joined when the program ends;
// a job under way finishes first, within its budget.
#include "platform/render/PictureDecoding.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/render/PictureChecks.h"
#include "platform/render/PictureHeader.h"

namespace engine {

class PictureWorker {
 public:
  PictureWorker() = default;
  PictureWorker(const PictureWorker&) = delete;
  PictureWorker& operator=(const PictureWorker&) = delete;
  ~PictureWorker() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  void SetDecoder(FullPictureDecoder decoder) {
    const std::lock_guard<std::mutex> lock(mutex_);
    decoder_ = std::move(decoder);
  }

  void Start(const std::shared_ptr<PictureJob>& job, std::string bytes) {
    job->bytes_ = std::move(bytes);
#if defined(__EMSCRIPTEN__)
    Work(*job);
#else
    {
      std::unique_lock<std::mutex> lock(mutex_);
      // The byte checks alone take a moment: done here, so that a run
      // without a decoder (headless tests) stays the same frame for frame.
      if (!decoder_) {
        lock.unlock();
        Work(*job);
        return;
      }
      queue_.push_back(job);
      if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
#endif
  }

 private:
  void Run() {
    for (;;) {
      std::shared_ptr<PictureJob> job;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
        if (stop_) return;
        job = std::move(queue_.front());
        queue_.pop_front();
      }
      Work(*job);
    }
  }

  // The decoder is copied, so it may be changed while a job runs.
  void Work(PictureJob& job) {
    job.picture_.refusal = WhyNotDecodable(job.bytes_);
    if (job.picture_.refusal.empty()) {
      FullPictureDecoder decoder;
      {
        const std::lock_guard<std::mutex> lock(mutex_);
        decoder = decoder_;
      }
      if (decoder) {
        job.picture_ = decoder(job.bytes_, PictureDecoding::kBudgetSeconds);
      } else if (const std::optional<PixelSize> size = ReadPictureSize(job.bytes_)) {
        job.picture_.size = *size;
      }
    }
    std::string().swap(job.bytes_);
    job.done_.store(true, std::memory_order_release);
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<PictureJob>> queue_;
  FullPictureDecoder decoder_;
  bool stop_ = false;
  std::thread thread_;
};

namespace {
PictureWorker& TheWorker() {
  static PictureWorker worker;
  return worker;
}
}  // namespace

void PictureDecoding::SetDecoder(FullPictureDecoder decoder) { TheWorker().SetDecoder(std::move(decoder)); }

std::shared_ptr<PictureJob> PictureDecoding::Start(std::string bytes) {
  auto job = std::make_shared<PictureJob>();
  TheWorker().Start(job, std::move(bytes));
  return job;
}

}  // namespace engine
