// PendingClip: a clip promised before its samples exist, so a source can be
// given its sound while a worker is still making it (SoundSynth). The maker
// fulfils it once; until then it has no clip. Reading never waits and is
// safe on any thread, the mixer's included: a reader sees either nothing or
// the whole finished clip. Depends on AudioClip.
#pragma once
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "platform/audio/AudioClip.h"

namespace engine {

class PendingClip {
 public:
  PendingClip() = default;
  explicit PendingClip(ClipPtr made) { Fulfil(std::move(made)); }  // one that is ready from the start
  PendingClip(const PendingClip&) = delete;
  PendingClip& operator=(const PendingClip&) = delete;

  // The maker's one call; a second is ignored. A null clip, or one not at
  // the mixer's rate (it would play at the wrong pitch), counts as an empty one.
  void Fulfil(ClipPtr clip) {
    {
      std::scoped_lock lock(mutex_);
      if (ready_.load(std::memory_order_relaxed)) return;
      if (clip && clip->sampleRate == AudioClip::kSampleRate) {
        clip_ = std::move(clip);
      } else {
        auto empty = std::make_shared<AudioClip>();
        if (clip) empty->name = clip->name;
        clip_ = std::move(empty);
      }
      ready_.store(true, std::memory_order_release);
    }
    made_.notify_all();
  }

  [[nodiscard]] bool isReady() const { return ready_.load(std::memory_order_acquire); }
  // The clip once made, else null; never waits. The clip is never written
  // after the flag is set, so reading it behind the flag needs no lock.
  [[nodiscard]] ClipPtr clip() const { return isReady() ? clip_ : nullptr; }
  // Waits for the maker; main thread only, for callers that cannot go on without the sound.
  [[nodiscard]] ClipPtr Wait() const {
    std::unique_lock lock(mutex_);
    made_.wait(lock, [this] { return ready_.load(std::memory_order_relaxed); });
    return clip_;
  }

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable made_;
  std::atomic<bool> ready_{false};
  ClipPtr clip_;
};

using PendingClipPtr = std::shared_ptr<const PendingClip>;

}  // namespace engine
