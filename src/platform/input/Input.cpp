/*
 * Folds queued events into one shared State that the static queries read. QueueEvent only stores;
 * BeginFrame clears the one-frame flags and hands the batch to its caller, who then passes the
 * events to Apply in order. An Apply made before BeginFrame would have its down, up and key flags
 * wiped. Held pointers, ignored fingers and the mouse position carry over between frames.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace engine {
namespace {
struct State {
  std::vector<InputEvent> queue;
  std::vector<int> down;     // pointers held, in the order they went down
  std::vector<int> ignored;  // fingers held while multi-touch was off
  int primary = -1;          // the primary pointer while it is held
  bool primaryDown = false, primaryUp = false;
  bool keyDown[3] = {};  // by Key (Escape, F3, Other), pressed this frame
  Vector2 mouse;
};
Input::BackKeyTaker g_backKeyTaker = nullptr;
State& S() {
  static State s;
  return s;
}
bool Contains(const std::vector<int>& v, int id) { return std::find(v.begin(), v.end(), id) != v.end(); }
}  // namespace

bool Input::multiTouchEnabled = true;

void Input::QueueEvent(const InputEvent& event) {
  // Negative ids must stay out because -1 in State::primary means that no primary is held.
  if (event.pointerId < 0 || !std::isfinite(event.position.x) || !std::isfinite(event.position.y)) {
    Debug::LogWarning("Input: event with a bad pointer id or position dropped");
    return;
  }
  S().queue.push_back(event);
}

void Input::SetBackKeyTaker(BackKeyTaker taker) { g_backKeyTaker = taker; }

bool Input::GetKeyDown(Key key) {
  const auto index = static_cast<size_t>(key);
  return index < std::size(S().keyDown) && S().keyDown[index];
}
bool Input::anyKeyDown() {
  const auto& keys = S().keyDown;
  return std::find(std::begin(keys), std::end(keys), true) != std::end(keys);
}
bool Input::GetMouseButtonDown(int button) { return button == 0 && S().primaryDown; }
bool Input::GetMouseButton(int button) { return button == 0 && S().primary >= 0; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().primaryUp; }
Vector3 Input::mousePosition() { return S().mouse; }

bool Input::NeedsFrames() { return !S().queue.empty() || !S().down.empty() || !S().ignored.empty(); }

std::vector<InputEvent> Input::BeginFrame() {
  State& s = S();
  s.primaryDown = s.primaryUp = false;
  std::fill(std::begin(s.keyDown), std::end(s.keyDown), false);
  std::vector<InputEvent> events;
  // Swapping leaves the queue empty, so an event queued while this batch is handled waits for the
  // next BeginFrame.
  events.swap(s.queue);
  return events;
}

bool Input::Apply(const InputEvent& e) {
  State& s = S();
  if (e.type == InputEvent::Type::KeyDown) {
    // A taken key sets no flag, so anyKeyDown misses it too.
    if (e.key == Key::Escape && g_backKeyTaker && g_backKeyTaker()) return false;
    if (const auto index = static_cast<size_t>(e.key); index < std::size(s.keyDown)) s.keyDown[index] = true;
    return true;
  }
  const int id = e.pointerId;
  // Tested before multiTouchEnabled, so an ignored finger stays ignored until its own up, even if
  // multi-touch is switched on meanwhile.
  if (Contains(s.ignored, id)) {
    if (e.type == InputEvent::Type::PointerUp) std::erase(s.ignored, id);
    return false;
  }
  const bool held = Contains(s.down, id);
  if (e.type == InputEvent::Type::PointerDown) {
    if (held) return false;  // a second down without an up: the platform repeated itself
    if (!multiTouchEnabled && !s.down.empty()) {
      s.ignored.push_back(id);
      return false;
    }
    // No held finger is promoted when the primary lifts: with 0 and 1 held, lifting 0 sets primary
    // to -1, and a new finger 2 does not become primary while 1 is still down.
    if (s.down.empty()) {
      s.primary = id;
      s.primaryDown = true;
    }
    s.down.push_back(id);
  } else if (e.type == InputEvent::Type::PointerUp) {
    if (!held) return false;
    std::erase(s.down, id);
    if (id == s.primary) {
      s.primary = -1;
      s.primaryUp = true;
      s.mouse = e.position;
    }
    return true;
  }
  // With no primary held, a move from any pointer not ignored sets the position, which covers a
  // hovering mouse.
  if (id == s.primary || s.primary < 0) s.mouse = e.position;
  return true;
}

void Input::Reset() {
  S() = State{};
  multiTouchEnabled = true;
}

}  // namespace engine
