#include "platform/core/Layers.h"

#include <vector>

#include "platform/core/Log.h"

namespace engine {
namespace {
std::vector<std::string>& Names() {
  static std::vector<std::string> names{"Default"};
  return names;
}
// Layer masks are 32-bit in every engine we know; refuse to go past that.
constexpr size_t kMaxLayers = 32;
}  // namespace

int Layers::Define(const std::string& name) {
  const int existing = NameToLayer(name);
  if (existing >= 0) return existing;
  if (Names().size() >= kMaxLayers) {
    Debug::LogError("Layers: no room for layer " + name);
    return 0;
  }
  Names().push_back(name);
  return static_cast<int>(Names().size()) - 1;
}

int Layers::NameToLayer(const std::string& name) {
  const auto& names = Names();
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  return -1;
}

std::string Layers::LayerToName(int layer) {
  const auto& names = Names();
  return layer >= 0 && static_cast<size_t>(layer) < names.size() ? names[layer] : "";
}

}  // namespace engine
