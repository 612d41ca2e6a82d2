// ComponentType: a small number for every class a component is looked up
// by, and the casts between them worked out once. Lookups ask the same
// questions of the same few classes every frame (is this a Drawable, a
// Collider2D, a CanvasGroup?); a dynamic_cast answers by walking the class
// tree and comparing type names each time, this by reading a table.
//
// Every component carries the number of its own class, stamped when it is
// attached. For each class T looked up, a table keeps, per concrete class,
// where the T part sits inside the object (a fixed offset for a given
// concrete class), or that it has none; the first question of a pair asks
// dynamic_cast once and fills the row. Main thread only, like the objects.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

using ComponentTypeId = uint32_t;
inline constexpr ComponentTypeId kUnstampedType = 0;  // built outside AddComponent: asks dynamic_cast

namespace component_type_detail {
ComponentTypeId NextId();  // 1, 2, 3, ...
}  // namespace component_type_detail

// The number of class T, handed out on first use.
template <class T>
[[nodiscard]] ComponentTypeId ComponentTypeOf() {
  static const ComponentTypeId id = component_type_detail::NextId();
  return id;
}

namespace component_type_detail {
// No base part sits this far from the start of an object.
inline constexpr std::ptrdiff_t kUnknown = PTRDIFF_MIN, kNone = PTRDIFF_MIN + 1;

// Per concrete class: where the T part sits, kNone, or kUnknown (not asked yet).
template <class T>
std::vector<std::ptrdiff_t>& Offsets() {
  static std::vector<std::ptrdiff_t> offsets;
  return offsets;
}
}  // namespace component_type_detail

// from (of concrete class `concrete`) as a T, or null; T may be const.
template <class T, class From>
[[nodiscard]] T* ComponentCast(From* from, ComponentTypeId concrete) {
  static_assert(std::is_const_v<T> || !std::is_const_v<From>, "a cast keeps const");
  using namespace component_type_detail;
  if (concrete == kUnstampedType) return dynamic_cast<T*>(from);
  const auto address = [](const auto* p) { return reinterpret_cast<const char*>(p); };
  std::vector<std::ptrdiff_t>& row = Offsets<std::remove_const_t<T>>();
  if (concrete >= row.size()) row.resize(concrete + 1, kUnknown);
  std::ptrdiff_t& offset = row[concrete];
  if (offset == kUnknown) {
    T* cast = dynamic_cast<T*>(from);
    offset = cast == nullptr ? kNone : address(cast) - address(from);
  }
  if (offset == kNone) return nullptr;
  return reinterpret_cast<T*>(const_cast<char*>(address(from) + offset));
}

}  // namespace engine
