#include "platform/ads/AdEventQueue.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace engine::ads {
namespace {

struct QueuedAction {
  uint64_t seq;
  const void* owner;
  double due;
  std::function<void()> action;
};

// Never freed: ad objects held in statics cancel their actions while the
// program exits, after function statics would have gone.
std::vector<QueuedAction>& Queue() {
  static auto* queue = new std::vector<QueuedAction>;
  return *queue;
}
uint64_t g_nextSeq = 1;

// The pump that delivers the queue every frame. Its going means its World
// is going: what is still queued belongs to that World and is dropped.
class AdEventPump : public Behaviour {
 public:
  static inline AdEventPump* current = nullptr;
  AdEventPump() { current = this; }
  ~AdEventPump() override {
    if (current == this) {
      current = nullptr;
      Queue().clear();
    }
  }
  void Update() override { AdEventQueue::Deliver(); }
  [[nodiscard]] NextStep NextUpdateDue() const override {
    const std::optional<double> due = AdEventQueue::NextDue();
    return due ? NextStep::AtRealtime(*due) : NextStep::UntilEvent();
  }
};

void EnsurePump() {
  if (AdEventPump::current || !World::HasCurrent()) return;
  GameObject* host = GameObject::Create("AdEventPump");
  GameObject::DontDestroyOnLoad(host);
  host->AddComponent<AdEventPump>();
}

}  // namespace

void AdEventQueue::Post(const void* owner, std::function<void()> action, float delay) {
  if (!World::HasCurrent()) {
    Debug::LogWarning("Ads: an ad event was raised with no game running; dropped");
    return;
  }
  EnsurePump();
  Queue().push_back({g_nextSeq++, owner, Time::unscaledTime() + std::max(0.0f, delay), std::move(action)});
}

void AdEventQueue::Cancel(const void* owner) {
  std::erase_if(Queue(), [owner](const QueuedAction& p) { return p.owner == owner; });
}

std::optional<double> AdEventQueue::NextDue() {
  std::optional<double> due;
  for (const QueuedAction& p : Queue())
    if (!due || p.due < *due) due = p.due;
  return due;
}

void AdEventQueue::Deliver() {
  // One due action at a time, looked up afresh after each: an action may
  // post, or cancel (by freeing an ad object) actions due in this batch.
  const uint64_t batchEnd = g_nextSeq;
  const double now = Time::unscaledTime() + 1e-6;
  for (;;) {
    auto& queue = Queue();
    const auto it = std::find_if(queue.begin(), queue.end(),
                                 [&](const auto& p) { return p.seq < batchEnd && p.due <= now; });
    if (it == queue.end()) return;
    std::function<void()> action = std::move(it->action);
    queue.erase(it);
    action();
  }
}

}  // namespace engine::ads
