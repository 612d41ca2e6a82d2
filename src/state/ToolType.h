// ToolType: the cleaning tools. The catalogue uses duster, sponge and brush
// on clean items and none everywhere else; mop, cloth, glass and broom are
// kept so the values keep their fixed numbers (0 to 7).
#pragma once
#include <cstdint>
#include <string_view>

enum class ToolType : std::int32_t {
  mop = 0,
  cloth = 1,
  glass = 2,
  duster = 3,
  sponge = 4,
  broom = 5,
  brush = 6,
  none = 7,
};

// The tool's name ("duster"); "?" for an unknown value.
[[nodiscard]] constexpr std::string_view ToolTypeName(ToolType tool) {
  constexpr std::string_view kNames[] = {"mop", "cloth", "glass", "duster", "sponge", "broom", "brush", "none"};
  const auto i = static_cast<std::int32_t>(tool);
  return i >= 0 && i < 8 ? kNames[i] : "?";
}
