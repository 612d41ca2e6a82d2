// PictureDecoding: whether the bytes of a picture from outside decode in
// full, found out on a worker thread so that frames go on meanwhile. A job
// first runs the byte checks (PictureChecks); only a picture that passes
// them reaches the decoder the application installed (the image library's,
// which decodes into memory and throws the pixels away), and a decode that
// runs past kBudgetSeconds is stopped and counts as failed. Without an
// installed decoder (headless tests) the byte checks alone decide.
// Jobs run one at a time, oldest first, on one thread started with the
// first job; the browser build has no threads and runs a job as it starts.
// A routine waits for one with
//   const auto job = PictureDecoding::Start(bytes);
//   co_await engine::WaitUntil{[done = job.get()] { return done->isDone(); }};
#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class PictureWorker;

class PictureJob {
 public:
  [[nodiscard]] bool isDone() const { return done_.load(std::memory_order_acquire); }
  // Once done: "" when the picture decoded in full, otherwise why not,
  // worded to follow "the picture" ("is not a PNG or JPEG").
  [[nodiscard]] const std::string& refusal() const { return refusal_; }

 private:
  friend class PictureWorker;
  std::string bytes_;  // dropped once worked
  std::string refusal_;
  std::atomic<bool> done_{false};
};

// A full decode of bytes that passed the byte checks, within budgetSeconds
// of wall time; "" or why it failed, worded as a refusal above. Called on
// the worker thread.
using FullPictureDecoder = std::function<std::string(std::string_view bytes, double budgetSeconds)>;

class PictureDecoding {
 public:
  static constexpr double kBudgetSeconds = 1.0;

  static void SetDecoder(FullPictureDecoder decoder);  // empty: the byte checks alone
  [[nodiscard]] static std::shared_ptr<PictureJob> Start(std::string bytes);
};

}  // namespace engine
