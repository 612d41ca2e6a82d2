// GameWorld: the test World of support/EngineWorld.h with the game's own
// sorting-layer stack (DrawingOrder) in place of the engine tests' one.
// Header-only.
#pragma once
#include "frontend/DrawingOrder.h"
#include "support/EngineWorld.h"

namespace sr_test {

class GameWorld : public EngineWorld {
 public:
  GameWorld() : EngineWorld(&DrawingOrder::Register) {}
};

}  // namespace sr_test
