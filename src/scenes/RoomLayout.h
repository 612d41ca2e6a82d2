// RoomLayout: where a room's anchors lie on its picture, read from
// assets/layouts/room<N>.json:
//   { "room": 3, "picture": "Room3", "size": [1280, 840],
//     "anchors": { "A1": [x, y], "E1": [x, y], ... }, "bin": [x, y] }
// Points are picture pixels, origin top-left, y down; "bin" is optional.
// The picture is drawn centred in the room's picture container and moved up
// by the room's vertical offset, so a picture point lands at canvas
// (px - width / 2, height / 2 - py + offset).
//
// The folder is looked for next to the program, one level up, in the source
// tree the build folder sits in, and in an installed share/ folder, unless a
// test or the app sets it. Depends on the engine log and engine::Json.
// Limits: a file that is missing or broken, or has no usable anchor, gives
// no layout (and an error line); a bad anchor entry is left out with a
// warning, and of an anchor named twice the first point is kept. At most
// kMaxAnchors anchors are read (the rooms use under 70); one warning names
// a longer list before any of it is looked at.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Math.h"

struct RoomLayout {
  static constexpr std::size_t kMaxAnchors = 256;

  int room = 0;
  std::string picture;                                           // art name of the room picture
  engine::Vector2 size{1280, 840};                               // picture pixels
  std::vector<std::pair<std::string, engine::Vector2>> anchors;  // in file order
  std::optional<engine::Vector2> bin;                            // picture pixels

  // Canvas point of a picture point for a picture moved up by yOffset.
  [[nodiscard]] engine::Vector2 CanvasPoint(engine::Vector2 picturePoint, float yOffset) const;
  [[nodiscard]] const engine::Vector2* Anchor(std::string_view name) const;  // nullptr when absent

  // The layout in text, which must be room `room`'s; nullopt and `error` when it cannot be used.
  [[nodiscard]] static std::optional<RoomLayout> Parse(std::string_view text, int room, std::string& error);
  // Room `room`'s file from the layout folder; nullopt (logged) when missing or broken.
  [[nodiscard]] static std::optional<RoomLayout> Load(int room);

  static void SetFolder(const std::filesystem::path& folder);
  [[nodiscard]] static const std::filesystem::path& Folder();  // found on first use; empty when none
  [[nodiscard]] static std::vector<std::filesystem::path> FolderCandidates(const std::filesystem::path& programFolder);
};
