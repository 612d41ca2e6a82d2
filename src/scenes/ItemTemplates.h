// ItemTemplates: the object templates "Items/Room<N>/<name>" the room
// builds its items and hint images from. One template per art name: an
// object named after the item with a sprite renderer of the item's picture
// (sorting layer "Default", order 1), a box collider covering the picture
// and an Item behaviour. The picture is 1.28 local units a side, grown for
// an item whose catalogue scale would draw it too small to read or to grab
// with a finger: every item's picture box is at least kMinItemBox canvas
// units across (a 44-point drawing, with the art's margin, on the 1280 x
// 720 screen). Its tidy version and hint image grow with it. A few items are
// drawn differently in one room; their picture is the art "Room<N>/<name>"
// (the art manifest's per-room entries). The chandelier carries a first
// child "Chandelier", the halo of its light, which the hint layer shows with it.
// Depends on the engine core, render and physics, and on Item.
// Limits: a path that is not "Items/Room<1-8>/<plain name>" logs an error
// and builds nothing.
#pragma once
#include <optional>
#include <string>

namespace engine {
class GameObject;
}  // namespace engine

class ItemTemplates {
 public:
  ItemTemplates() = delete;

  static constexpr int kItemOrder = 1;      // in front of the room picture and the glow
  static constexpr float kMinItemBox = 64;  // canvas units, at the picture's own size

  // Local units of the picture side for an item of that room: kItemUnits,
  // or more for an item the active room's catalogue scales below kMinItemBox.
  [[nodiscard]] static float PictureUnits(int room, const std::string& name);

  static void Register();  // the "Items/Room" family of template paths

  // The art drawn for an item of that room.
  [[nodiscard]] static std::string ArtName(int room, const std::string& name);
  // The room and name of a template path; nullopt when it is not one.
  struct Path {
    int room = 0;
    std::string name;
  };
  [[nodiscard]] static std::optional<Path> ParsePath(const std::string& path);

  [[nodiscard]] static engine::GameObject* Build(const std::string& path);
};
