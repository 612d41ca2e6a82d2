// SortingLayers: the drawing stack, back to front, which the game fills as
// it fills Layers. A draw item's sorting layer is its index here; within a
// layer items sort by order in layer, then by hierarchy order
// (DrawList::Sort). Raycasts for pointer events walk the same stack front
// first. Only "Default" (0, the back) is there from the start; each name
// defined after it goes in front of all defined before.
#pragma once
#include <string>
#include <vector>

namespace engine {

class SortingLayers {
 public:
  static int Define(const std::string& name);                  // the layer's id, made in front if new
  static const std::vector<std::string>& Names();              // back to front
  [[nodiscard]] static int NameToID(const std::string& name);  // -1 when not defined
  [[nodiscard]] static std::string IDToName(int id);           // "" when out of range
  [[nodiscard]] static int Count();
};

}  // namespace engine
