// ItemActionType: what the player must do with a catalogue item. The values
// are fixed (0 to 8); hide and none exist but no catalogue entry uses them.
#pragma once
#include <cstdint>
#include <string_view>

enum class ItemActionType : std::int32_t {
  rotate = 0,               // a tap turns it from START_ROT to END_ROT
  move = 1,                 // dragged to its end anchor
  moveAndChangeSprite = 2,  // dragged to its end anchor, then becomes its tidy version
  dispose = 3,              // dragged onto the bin
  clean = 4,                // wiped off with its TOOL
  changeSprite = 5,         // a tap turns it into its tidy version at its end anchor
  eraseSprite = 6,          // a tap fades it away
  hide = 7,
  none = 8,
};

// The value's name as written in the catalogue ("moveAndChangeSprite"); "?" for an unknown value.
[[nodiscard]] constexpr std::string_view ItemActionTypeName(ItemActionType action) {
  constexpr std::string_view kNames[] = {"rotate",  "move",         "moveAndChangeSprite", "dispose", "clean",
                                         "changeSprite", "eraseSprite", "hide", "none"};
  const auto i = static_cast<std::int32_t>(action);
  return i >= 0 && i < 9 ? kNames[i] : "?";
}
