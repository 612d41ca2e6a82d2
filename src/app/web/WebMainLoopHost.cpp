// The browser host: frames from the page's animation-frame callback. main()
// returns while the frames go on (the runtime stays alive), so the run's
// state lives in the callbacks. Settings are copied to the browser's
// persistent storage after each save; the page's own signals (PageBridge)
// go across around each frame.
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
  std::function<int()> finish;
};

void PersistStorage() {
  // shell.js owns the mount; it logs a failed copy itself.
  EM_ASM({ if (Module.sparklePersist) Module.sparklePersist(); });
}

void OneFrame(void* argument) {
  auto* frames = static_cast<Frames*>(argument);
  web::BeforeFrame();
  const bool more = frames->frame();
  web::AfterFrame();
  if (more) return;
  emscripten_cancel_main_loop();
  const int code = frames->finish();
  PersistStorage();
  Debug::Log("App: the game ended with code " + std::to_string(code));
  std::printf("sparkle-rooms: ended with code %d\n", code);
  EM_ASM({ if (Module.sparkleEnded) Module.sparkleEnded($0); }, code);
  delete frames;
}

}  // namespace

std::optional<int> HostFrames(std::function<bool()> frame, std::function<int()> finish) {
  Settings::SetSavedListener(PersistStorage);
  web::InstallPageBridge();
  auto* frames = new Frames{std::move(frame), std::move(finish)};
  // 0 fps: the browser's own refresh; no simulated infinite loop, so main returns.
  emscripten_set_main_loop_arg(OneFrame, frames, 0, 0);
  return std::nullopt;
}

}  // namespace engine
