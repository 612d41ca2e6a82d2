// ToolTemplates: the cleaning tool templates "Prefabs/Tools/Duster",
// "Prefabs/Tools/Brush" and "Prefabs/Tools/Sponge". A tool is a UI object
// the size of its slot: a clear image that takes the drag, the
// CleaningTool behaviour of its type, and a first child "Art" with the
// tool's picture and the animator of its wiping strokes
// (RoomAnimations::ToolClean). The room attaches each under its slot mask.
// Depends on the engine core, UI and anim, CleaningTool and RoomAnimations.
#pragma once
#include <string>

#include "state/ToolType.h"

namespace engine {
class GameObject;
}  // namespace engine

class ToolTemplates {
 public:
  ToolTemplates() = delete;

  static constexpr float kToolSize = 84;  // canvas units, square

  static void Register();
  [[nodiscard]] static engine::GameObject* Build(ToolType type, const std::string& art);
};
