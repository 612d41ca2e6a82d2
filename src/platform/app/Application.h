// Application: sets up the engine services for one run (settings, seed,
// backends), builds the game and runs the window or headless loop.
#pragma once
#include "platform/app/Options.h"

namespace engine {

int RunApplication(const Options& options);  // the process exit code

}  // namespace engine
