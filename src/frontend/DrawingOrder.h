// DrawingOrder: the game's sorting-layer stack, settled once here and
// handed to the engine's SortingLayers at the game's start. Back to front:
// "Default": room picture and items; "MOVE": the dragged item; "HINT": the
// hint layer's picture copy and hint images; "TOOL": HUD, tools, particle
// bursts; "UI": tutorial overlay; "Blocker": input blocker; "PopUp":
// pop-ups; "Overlay": the test ad network's creatives, over everything.
// Register must run before anything defines a sorting layer of its own;
// calling it again changes nothing.
#pragma once

class DrawingOrder {
 public:
  DrawingOrder() = delete;

  static void Register();
};
