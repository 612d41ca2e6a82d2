// The browser host: frames from the page's animation-frame callback. main()
// returns while the frames go on (the runtime stays alive), so the run's
// state lives in the callbacks. Settings are copied to the browser's
// persistent storage after each save; the page's own signals (PageBridge)
// go across around each frame. While the game needs no frame the callback
// stops (web/pre.js wakes it on the next due time or anything the game
// must see), so a quiet screen costs the page nothing; under the page's
// portrait cover it stops until the cover goes.
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "app/MainLoopHost.h"
#include "app/web/PageBridge.h"
#include "platform/core/Log.h"
#include "platform/storage/Settings.h"

// EM_ASM names its arguments $0, $1, ...
#pragma clang diagnostic ignored "-Wdollar-in-identifier-extension"

namespace engine {
namespace {

struct Frames {
  std::function<bool()> frame;
  std::function<std::optional<FrameRest>()> rest;
  std::function<int()> finish;
};

// seconds < 0: until the page wakes the frames itself.
void RestFrames(double seconds) { EM_ASM({ Module.sparkleRest($0); }, seconds); }

void PersistStorage() {
  // shell.js owns the mount; it logs a failed copy itself.
  EM_ASM({ if (Module.sparklePersist) Module.sparklePersist(); });
}

void OneFrame(void* argument) {
  auto* frames = static_cast<Frames*>(argument);
  web::BeforeFrame();
  const bool more = frames->frame();
  web::AfterFrame();
  if (more) {
    const std::optional<FrameRest> rest = frames->rest();
    if (web::PageCovered()) RestFrames(-1);
    else if (rest) RestFrames(rest->seconds.value_or(-1));
    return;
  }
  emscripten_cancel_main_loop();
  const int code = frames->finish();
  PersistStorage();
  Debug::Log("App: the game ended with code " + std::to_string(code));
  std::printf("sparkle-rooms: ended with code %d\n", code);
  EM_ASM({ if (Module.sparkleEnded) Module.sparkleEnded($0); }, code);
  delete frames;
}

}  // namespace

std::optional<int> HostFrames(std::function<bool()> frame, std::function<std::optional<FrameRest>()> rest,
                              std::function<int()> finish) {
  Settings::SetSavedListener(PersistStorage);
  web::InstallPageBridge();
  auto* frames = new Frames{std::move(frame), std::move(rest), std::move(finish)};
  // 0 fps: the browser's own refresh; no simulated infinite loop, so main returns.
  emscripten_set_main_loop_arg(OneFrame, frames, 0, 0);
  return std::nullopt;
}

}  // namespace engine
