// GameEntry: where the game plugs into the application. main() hands over
// one function before RunApplication; the application calls it once the
// world, the settings and the backends are up, and it registers the game's
// scenes and templates and loads the first scene. Without an entry the
// application runs an empty world (an engine-only build, or a test).
#pragma once
#include <functional>

#include "app/Options.h"

namespace engine {

using GameEntry = std::function<void(const Options& options)>;

void SetGameEntry(GameEntry entry);                 // replaces an earlier entry
[[nodiscard]] const GameEntry& CurrentGameEntry();  // empty when none was set

}  // namespace engine
