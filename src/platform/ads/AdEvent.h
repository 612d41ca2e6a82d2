// AdEvent: a list of handlers an ad object raises, the shape ad SDKs give
// their events (loaded, failed to load, opening, ...). Handlers get an id so
// an owner that dies before the ad object can take its handlers back.
// Depends on nothing. Main thread only: ad objects raise their events from
// the AdEventQueue, never from another thread.
#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace engine::ads {

template <class... Args>
class AdEvent {
 public:
  using Handler = std::function<void(Args...)>;

  int Add(Handler handler) {  // returns the id for Remove
    handlers_.emplace_back(nextId_, std::move(handler));
    return nextId_++;
  }
  void Remove(int id) { std::erase_if(handlers_, [id](const auto& h) { return h.first == id; }); }
  [[nodiscard]] bool HasHandlers() const { return !handlers_.empty(); }

  // A handler may add or remove handlers, or free the ad object that raised
  // the event: the handlers run from a copy and nothing of this is touched
  // after the copy is taken.
  void Raise(Args... args) const {
    const auto copy = handlers_;
    for (const auto& [id, handler] : copy) handler(args...);
  }

 private:
  std::vector<std::pair<int, Handler>> handlers_;
  int nextId_ = 1;
};

}  // namespace engine::ads
