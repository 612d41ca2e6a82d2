// LayerMask: 32-bit masks over the object layers of engine::Layers, the
// filter of every physics query ("Tool1Interact", "Trash"). A name that is
// not a defined layer logs a warning and adds nothing to the mask.
#pragma once
#include <initializer_list>
#include <string_view>

namespace engine {

class LayerMask {
 public:
  static constexpr int kEverything = -1;  // every layer

  // The mask of the named layers: LayerMask::GetMask("Tool1Interact").
  template <class... Names>
  [[nodiscard]] static int GetMask(const Names&... names) {
    return MaskOf({std::string_view(names)...});
  }
  [[nodiscard]] static int MaskOf(std::initializer_list<std::string_view> names);
  [[nodiscard]] static bool Contains(int mask, int layer);  // false for a layer outside 0..31
};

}  // namespace engine
