#include "app/web/PageBridge.h"

#include <emscripten.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frontend/EscapeButtonManager.h"
#include "platform/ads/TestAdNetworkScreen.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "scenes/bot/BotPointer.h"

// EM_ASM names its arguments $0, $1, ...
#pragma clang diagnostic ignored "-Wdollar-in-identifier-extension"

namespace engine::web {
namespace {

// Strokes go to window.sparkle.strokes as {ticket, steps: [{type, x, y}]},
// x and y as fractions of the canvas from its top left, so the driver need
// not know the drawable's size or the engine's upward y.
class PageStrokeOutlet final : public BotStrokeOutlet {
 public:
  int Perform(const std::vector<InputEvent>& stroke) override {
    const float width = static_cast<float>(std::max(Screen::width(), 1));
    const float height = static_cast<float>(std::max(Screen::height(), 1));
    std::string steps = "[";
    for (const InputEvent& event : stroke) {
      const char* type = event.type == InputEvent::Type::PointerDown ? "down"
                         : event.type == InputEvent::Type::PointerUp ? "up"
                                                                     : "move";
      if (steps.size() > 1) steps += ',';
      steps += "{\"type\":\"" + std::string(type) + "\",\"x\":" + std::to_string(event.position.x / width) +
               ",\"y\":" + std::to_string(1 - event.position.y / height) + "}";
    }
    steps += ']';
    const int ticket = ++handedOut_;
    EM_ASM({ window.sparkle.strokes.push({ ticket: $0, steps: JSON.parse(UTF8ToString($1)) }); }, ticket,
           steps.c_str());
    return ticket;
  }

  [[nodiscard]] bool Arrived(int ticket) const override {
    // The driver marks a stroke done after its last event was dispatched,
    // and SDL queues each event as it is dispatched: by the time this frame
    // sees the mark, its input phase has taken them all.
    return EM_ASM_INT({ return window.sparkle.strokesDone; }) >= ticket;
  }

 private:
  int handedOut_ = 0;
};

PageStrokeOutlet g_outlet;
int g_canGoBack = -1;  // as last told to the page; -1: not yet
const char g_cover = 0;  // the cover's hold on the application pause

// The pause is taken before a frame and given back after one, so the frame
// that ends a covered rest passes its time with the clock still held.
void HoldForCover(bool hold) {
  if (!World::HasCurrent()) return;
  World& world = World::Current();
  if (world.HoldsApplicationPause(&g_cover) == hold) return;
  world.HoldApplicationPause(&g_cover, hold);
  Debug::Log(hold ? "App: paused under the page's portrait cover" : "App: the portrait cover is gone; playing on");
}

// Anything but the home screen's own "quit?" entry: a pop-up, the map, a
// room, or an advert, which takes the back key itself.
bool CanGoBack() {
  if (ads::TestAdNetworkScreen::Top()) return true;
  const auto& stack = EscapeButtonManager::EscapeButonFunctionStack;
  return !stack.empty() && stack.top() != EscapeButtonManager::BaseEntry("Home");
}

}  // namespace

void InstallPageBridge() {
  if (EM_ASM_INT({ return window.sparkle && window.sparkle.strokesOut ? 1 : 0; })) {
    BotPointer::SetOutlet(&g_outlet);
    Debug::Log("App: the bot's strokes go to the page's driver");
  }
}

void BeforeFrame() {
  const int backs = EM_ASM_INT({
    var page = window.sparkle;
    var n = page ? page.backs : 0;
    if (page) page.backs = 0;
    return n;
  });
  for (int i = 0; i < backs; ++i) Input::QueueEvent(InputEvent::KeyPress(Key::Escape));
  if (PageCovered()) HoldForCover(true);
}

bool PageCovered() { return EM_ASM_INT({ return window.sparkle && window.sparkle.covered ? 1 : 0; }) != 0; }

void AfterFrame() {
  if (!PageCovered()) HoldForCover(false);
  EM_ASM({ if (window.sparkle) window.sparkle.gameTime = $0; }, Time::time());
  const int can = CanGoBack() ? 1 : 0;
  if (can == g_canGoBack) return;
  g_canGoBack = can;
  EM_ASM({ if (window.sparkle) window.sparkle.setCanGoBack(!!$0); }, can);
}

}  // namespace engine::web
