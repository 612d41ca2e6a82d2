// EngineWorld: a World for tests with the per-frame systems scenes rely on
// installed: the EventSystem (pointer and key input) and the UI layout pass,
// and a sorting-layer stack defined (the engine tests' own unless a game
// names its: support/game/GameWorld.h).
// The screen is the 1280 x 720 reference at dpi scale 1. Header-only.
#pragma once
#include "platform/core/Screen.h"
#include "platform/core/World.h"
#include "platform/input/EventSystem.h"
#include "platform/ui/LayoutSystem.h"
#include "support/TestSortingLayers.h"

namespace sr_test {

class EngineWorld {
 public:
  explicit EngineWorld(void (*defineSortingLayers)() = DefineSortingLayers) {
    defineSortingLayers();
    engine::Screen::SetSize(1280, 720, 1.0f);
    engine::EventSystem::Install(world);
    engine::LayoutSystem::Install(world);
  }
  engine::World world;
};

}  // namespace sr_test
