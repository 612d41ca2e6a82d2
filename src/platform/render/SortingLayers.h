// SortingLayers: the one table of the drawing stack, back to front. A draw
// item's sorting layer is its index here; within a layer items sort by order
// in layer, then by hierarchy order (DrawList::Sort). Raycasts for pointer
// events walk the same stack front first. Fixed at build time on purpose:
// every scene and template names its layer from this list.
#pragma once
#include <string>
#include <vector>

namespace engine {

class SortingLayers {
 public:
  // "Default": room picture and items; "MOVE": the dragged item; "HINT": the
  // hint layer's picture copy and hint images; "TOOL": HUD, tools, particle
  // bursts; "UI": tutorial overlay; "Blocker": input blocker; "PopUp":
  // pop-ups; "Overlay": ad creatives over everything.
  static const std::vector<std::string>& Names();           // back to front
  [[nodiscard]] static int NameToID(const std::string& name);  // -1 when not in the table
  [[nodiscard]] static std::string IDToName(int id);           // "" when out of range
  [[nodiscard]] static int Count();
};

}  // namespace engine
