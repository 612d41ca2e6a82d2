// RoomArtPlan: the art a room draws on its first frame that is too big to
// make on that frame, at the pixel sizes it will be drawn on the current
// screen: the room picture, laid out by RoomSceneBuilder over the room
// layout's size on a root canvas. Handed to engine::ArtPreparation when the
// room is foreseen (RoomChoice), so the picture is rasterised while the map
// or the level's end pop-up still shows. The small art (items, tools, the
// HUD) is made in spare frame time from the start and costs little on its
// own; it is left out. When a room is built, the other rooms' pictures at
// full size are let go (PicturesBesides), but for the two the front end's
// backdrops show, so memory holds three room pictures at most, not eight.
#pragma once
#include <string>
#include <vector>

#include "platform/render/ArtPreparation.h"

class RoomArtPlan {
 public:
  RoomArtPlan() = delete;

  [[nodiscard]] static std::vector<engine::ArtRequest> For(int room);  // empty for a room that does not exist
  [[nodiscard]] static std::vector<std::string> PicturesBesides(int room);  // other rooms' pictures, backdrops aside
  static void Install();  // RoomChoice::foreseen asks for each foreseen room's plan
};
