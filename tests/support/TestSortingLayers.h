// TestSortingLayers: a sorting-layer stack for the engine's own tests, shaped
// like a game's (a room, a dragged thing, hints, a HUD, UI, an input blocker,
// pop-ups and an overlay, back to front), so no engine test needs a game to
// name its layers. Header-only.
#pragma once
#include "platform/render/SortingLayers.h"

namespace sr_test {

inline const char* const kTestSortingLayers[] = {"Default", "MOVE", "HINT", "TOOL", "UI", "Blocker", "PopUp", "Overlay"};

inline void DefineSortingLayers() {
  for (const char* name : kTestSortingLayers) engine::SortingLayers::Define(name);
}

}  // namespace sr_test
