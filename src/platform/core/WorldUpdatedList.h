// WorldUpdatedList: the live components of one kind that a system of the
// current world steps every frame, in creation order. The system is added
// to a world with the first component made in it; its token dies with that
// world, so a new world gets its own system with its first component.
// A component removed while a pass runs leaves a null slot, so the pass's
// indices stay valid; slots are compacted before the next pass, and those
// added during a pass join the next one. The system's idle answer is `due`
// (World::AddSystem); without one it needs every frame. Main thread only.
#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/World.h"

namespace engine {

template <typename T>
class WorldUpdatedList {
 public:
  void Add(T* item, Phase phase, void (*pass)(), NextStep (*due)() = nullptr) {
    live_.push_back(item);
    if (token_.expired() && World::HasCurrent()) {
      auto token = std::make_shared<int>(0);
      token_ = token;
      std::function<NextStep()> answer;
      if (due) answer = [token, due] { return due(); };
      World::Current().AddSystem(phase, [token, pass] { pass(); }, std::move(answer));
    }
  }

  // The earliest answer of the live components, asked only of those there.
  template <typename Ask>
  [[nodiscard]] NextStep Earliest(Ask&& ask) const {
    NextStep due = NextStep::UntilEvent();
    for (const T* item : live_)
      if (item && !due.now()) due = due.Earliest(ask(item));
    return due;
  }

  void Remove(const T* item) {
    for (T*& slot : live_)
      if (slot == item) slot = nullptr;
  }

  // Runs step on each component there at the start and still alive.
  template <typename Step>
  void ForEach(Step&& step) {
    std::erase(live_, nullptr);
    const size_t count = live_.size();
    for (size_t i = 0; i < count; ++i)
      if (T* item = live_[i]) step(item);
  }

 private:
  std::vector<T*> live_;
  std::weak_ptr<int> token_;
};

}  // namespace engine
