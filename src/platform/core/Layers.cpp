#include "platform/core/Layers.h"

#include "platform/core/Log.h"
#include "platform/core/NameRegistry.h"

namespace engine {
namespace {
NameRegistry& Names() {
  static NameRegistry names("Default");
  return names;
}
// Layer masks are 32-bit in every engine we know; refuse to go past that.
constexpr size_t kMaxLayers = 32;
}  // namespace

int Layers::Define(const std::string& name) {
  const int layer = Names().Define(name, kMaxLayers);
  if (layer >= 0) return layer;
  Debug::LogError("Layers: no room for layer " + name);
  return 0;
}

int Layers::NameToLayer(const std::string& name) { return Names().Find(name); }

std::string Layers::LayerToName(int layer) { return Names().NameAt(layer); }

}  // namespace engine
