// Layers: named object layers (interaction layers such as "Tool1Interact",
// render layers such as "HINT"). Names get numbers on first definition;
// looking up an unknown name gives -1, as the engines we mimic do.
#pragma once
#include <string>

namespace engine {

class Layers {
 public:
  static int Define(const std::string& name);          // the layer's number, made if new (0 is "Default")
  static int NameToLayer(const std::string& name);     // -1 when not defined
  static std::string LayerToName(int layer);           // "" when not defined
};

}  // namespace engine
