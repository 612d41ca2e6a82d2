// DrawingOrder: the game's sorting-layer stack, back to front, registered
// twice without moving.
#include "frontend/DrawingOrder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/SortingLayers.h"

TEST(DrawingOrder, TheGameFillsTheStackBackToFront) {
  DrawingOrder::Register();
  DrawingOrder::Register();  // again: nothing moves
  const std::vector<std::string> back_to_front{"Default", "MOVE", "HINT", "TOOL", "UI", "Blocker", "PopUp", "Overlay"};
  EXPECT_EQ(engine::SortingLayers::Names(), back_to_front);
}
