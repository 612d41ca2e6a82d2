/*
 * Builds and tests layer masks, one bit for each layer from 0 to 31.
 */
#include "platform/physics/LayerMask.h"

#include <string>

#include "platform/core/Layers.h"
#include "platform/core/Log.h"

namespace engine {

int LayerMask::MaskOf(std::initializer_list<std::string_view> names) {
  unsigned mask = 0;
  for (std::string_view name : names) {
    const int layer = Layers::NameToLayer(std::string(name));
    if (layer < 0 || layer > 31) {
      Debug::LogWarning("Physics: no layer named " + std::string(name) + " for a layer mask");
      continue;
    }
    // Layers 3 and 5 give 8 | 32 = 40; repeating a name changes nothing.
    mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

bool LayerMask::Contains(int mask, int layer) {
  // The range check must precede the shift, which is undefined for counts outside 0 to 31.
  return layer >= 0 && layer <= 31 && (static_cast<unsigned>(mask) & (1u << layer)) != 0;
}

}  // namespace engine
