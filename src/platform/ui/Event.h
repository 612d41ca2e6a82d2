// Event: a list of argument-less listeners, what a button's onClick holds.
// Listeners run in the order they were added, from a copy of the list, so a
// listener may add listeners, clear the list or destroy the event's owner
// (objects die at the end of the frame) without upsetting the call.
#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace engine {

class Event {
 public:
  void AddListener(std::function<void()> listener) {
    if (listener) listeners_.push_back(std::move(listener));
  }
  void RemoveAllListeners() { listeners_.clear(); }
  void Invoke() const {
    const auto copy = listeners_;
    for (const auto& listener : copy) listener();
  }

 private:
  std::vector<std::function<void()>> listeners_;
};

}  // namespace engine
