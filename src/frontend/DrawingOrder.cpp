#include "frontend/DrawingOrder.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/render/SortingLayers.h"

namespace {

constexpr const char* kBackToFront[] = {"Default", "MOVE", "HINT", "TOOL", "UI", "Blocker", "PopUp", "Overlay"};

}  // namespace

void DrawingOrder::Register() {
  int previous = -1;
  for (const char* name : kBackToFront) {
    const int id = engine::SortingLayers::Define(name);
    // A layer defined before the game's stack would break the order.
    if (id <= previous) engine::Debug::LogError(std::string("DrawingOrder: sorting layer ") + name + " is out of order");
    previous = id;
  }
}
