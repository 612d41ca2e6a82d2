// Gallery: contact sheets of every picture, for checking the art at a
// glance. One sheet per room (room1.png .. room8.png) shows each catalogue
// item in catalogue order, its untidy and tidy pictures side by side (the
// room's own version of a picture where there is one) and their names under
// them; tools-ui.png shows every other picture of the art folder (tools, UI
// skin, backgrounds). A missing picture shows the placeholder with its name
// in red. Drawn by the real backend off-screen, so the sheets show exactly
// what the game draws.
#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/VideoBackend.h"

namespace engine {

struct GalleryCell {
  std::vector<std::string> art;  // one picture, or the untidy and the tidy one
};

struct GallerySheet {
  std::string file;  // "room3.png"
  std::string title;
  std::vector<GalleryCell> cells;
};

// The nine sheets: rooms from the catalogue, then whatever of artNames
// (the art folder's pictures) no room shows. Leaves room 8 active, so it
// is for the gallery run only, never during play.
[[nodiscard]] std::vector<GallerySheet> GallerySheets(const std::vector<std::string>& artNames);

// One sheet as a draw list of width x height pixels (one world unit is 100 px).
using ArtPresent = std::function<bool(const std::string& name)>;
[[nodiscard]] DrawList GalleryFrame(const GallerySheet& sheet, const ArtPresent& present, int& width, int& height);

// Writes every sheet into folder (made when missing); false and a line on
// stderr for the first sheet that cannot be written.
bool WriteGallery(VideoBackend& video, const std::filesystem::path& folder, const std::filesystem::path& artFolder);

}  // namespace engine
