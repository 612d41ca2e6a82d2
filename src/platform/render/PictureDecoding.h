// PictureDecoding: a picture from outside decoded on a worker thread, so
// that frames go on meanwhile: whether it decodes in full, and its pixels
// for a texture (Textures::FromDecoded). A job first runs the byte checks
// (PictureChecks); only a picture that passes them reaches the decoder the
// application installed (the image library's), and a decode that runs past
// kBudgetSeconds is stopped and counts as failed. Without an installed
// decoder (headless tests) the byte checks alone decide, and the picture
// has its header's size and no pixels.
// Jobs run one at a time, oldest first, on one thread started with the
// first job; the browser build has no threads and runs a job as it starts.
// A routine waits for one with
//   const auto job = PictureDecoding::Start(bytes);
//   co_await engine::WaitUntil{[done = job.get()] { return done->isDone(); }};
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/PixelSize.h"

namespace engine {

class PictureWorker;

struct DecodedPicture {
  std::string refusal;        // "" when it decoded in full, otherwise why not, worded to
                              // follow "the picture" ("is not a PNG or JPEG")
  PixelSize size;
  std::vector<uint8_t> rgba;  // straight RGBA, rows top to bottom; empty without a decoder
};

class PictureJob {
 public:
  [[nodiscard]] bool isDone() const { return done_.load(std::memory_order_acquire); }
  // Once done: "" when the picture decoded in full, otherwise why not.
  [[nodiscard]] const std::string& refusal() const { return picture_.refusal; }
  [[nodiscard]] const DecodedPicture& picture() const { return picture_; }  // once done

 private:
  friend class PictureWorker;
  std::string bytes_;  // dropped once worked
  DecodedPicture picture_;
  std::atomic<bool> done_{false};
};

// A full decode of bytes that passed the byte checks, within budgetSeconds
// of wall time. Called on the worker thread.
using FullPictureDecoder = std::function<DecodedPicture(std::string_view bytes, double budgetSeconds)>;

class PictureDecoding {
 public:
  static constexpr double kBudgetSeconds = 1.0;

  static void SetDecoder(FullPictureDecoder decoder);  // empty: the byte checks alone
  [[nodiscard]] static std::shared_ptr<PictureJob> Start(std::string bytes);
};

}  // namespace engine
