/*
 * Lays out contact sheets and writes them as PNG files. WriteGallery lists the art folder,
 * GallerySheets sorts the names into sheets of cells, GalleryFrame turns each sheet into a draw
 * list with its pixel size, and the video backend captures and saves it. The room sheets have to
 * be built first, because they fill the set of shown names that decides what is left for the last
 * sheet. Positions are worked out in pixels from the top-left corner and become world units only
 * in At.
 */
#include "app/Gallery.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "app/ArtFolder.h"
#include "state/ItemNames.h"
#include "state/ItemsData.h"

namespace engine {
namespace {

constexpr int kColumns = 8;
constexpr float kCellW = 240, kCellH = 200, kMargin = 20, kTitleH = 70, kPicture = 100, kGap = 14;

// Pixels from the sheet's top-left corner to world units (100 px each, y up).
Vector2 At(float x, float y) { return {x / 100, -y / 100}; }

// The pivot puts position at the rectangle's top-left corner, so x, y, w and h are plain sheet
// pixels: x 240, y 70 becomes the point 2.4, -0.7.
DrawItem Rect(float x, float y, float w, float h, Color color, int order) {
  DrawItem item;
  item.kind = DrawItem::Kind::SolidRect;
  item.pivot = {0, 1};
  item.position = At(x, y);
  item.size = {w / 100, h / 100};
  item.color = color;
  item.order = order;
  return item;
}

DrawItem Label(const std::string& text, float x, float y, float w, float h, float px, Color color, TextAlign align) {
  DrawItem item = Rect(x, y, w, h, color, 2);
  item.kind = DrawItem::Kind::Text;
  item.text = text;
  item.fontSize = px / 100;
  item.align = align;
  item.bestFit = true;
  item.bold = true;
  return item;
}

// Reads ItemsData::ActiveRoom, so ItemsData::Init must have run for this room. What goes into
// shown is the name after the room's own version is chosen: if Room3/Door_A is used, the shared
// Door_A is not marked by room 3.
void AddRoomCells(int room, const std::set<std::string>& artNames, GallerySheet& sheet, std::set<std::string>& shown) {
  // A room's own version of a picture ("Room3/Door_A") wins over the shared one.
  const auto art = [&](const std::string& name) {
    const std::string own = "Room" + std::to_string(room) + "/" + name;
    return artNames.count(own) != 0 ? own : name;
  };
  std::set<std::string> inSheet;
  auto add = [&](const std::string& name) {
    // Catalogue entries that share a picture get one cell, placed where the name first comes up.
    if (!inSheet.insert(name).second) return;
    GalleryCell cell{{art(name)}};
    const std::string tidy = TidyName(name);
    // A name that is its own tidy form gets a single picture, not the same one twice.
    if (tidy != name) cell.art.push_back(art(tidy));
    for (const auto& art : cell.art) shown.insert(art);
    sheet.cells.push_back(std::move(cell));
  };
  for (const auto& [key, data] : *ItemsData::ActiveRoom) {
    add(ItemNameFromKey(key));
    for (const std::string& alternative : SplitDroppingEmpty(data.PREFAB2)) add(alternative);
  }
}

}  // namespace

std::vector<GallerySheet> GallerySheets(const std::vector<std::string>& artNames) {
  std::vector<GallerySheet> sheets;
  const std::set<std::string> known(artNames.begin(), artNames.end());
  std::set<std::string> shown;
  for (int room = 1; room <= 8; ++room) {
    ItemsData::Init(room);
    GallerySheet sheet{"room" + std::to_string(room) + ".png", "Room " + std::to_string(room), {}};
    AddRoomCells(room, known, sheet, shown);
    // Added once the cells exist. The second number counts cells, so an untidy and tidy pair
    // counts once.
    sheet.title += " - " + std::to_string(ItemsData::ActiveRoom->size()) + " catalogue entries, " +
                   std::to_string(sheet.cells.size()) + " pictures";
    sheets.push_back(std::move(sheet));
  }
  GallerySheet rest{"tools-ui.png", "Tools, UI and other pictures", {}};
  for (const std::string& name : artNames)
    if (shown.count(name) == 0) rest.cells.push_back({{name}});
  sheets.push_back(std::move(rest));
  return sheets;
}

DrawList GalleryFrame(const GallerySheet& sheet, const ArtPresent& present, int& width, int& height) {
  // Rounds up to whole rows: 17 cells make (17 + 7) / 8 = 3 rows and a sheet 70 + 3 * 200 + 20 =
  // 690 pixels high. An empty sheet keeps one blank row.
  const int rows = std::max<int>(1, (static_cast<int>(sheet.cells.size()) + kColumns - 1) / kColumns);
  width = static_cast<int>(2 * kMargin + kColumns * kCellW);
  height = static_cast<int>(kTitleH + rows * kCellH + kMargin);
  DrawList list;
  list.clearColor = {0.96f, 0.94f, 0.97f, 1};
  list.viewHeight = height / 100.0f;
  // The middle of the sheet, with y negative because At runs downwards from 0; together with
  // viewHeight this frames the sheet exactly.
  list.cameraPosition = {width / 200.0f, -height / 200.0f};
  list.items.push_back(
      Label(sheet.title, kMargin, 12, width - 2 * kMargin, 46, 30, {0.3f, 0.2f, 0.4f, 1}, TextAlign::MiddleLeft));
  const Color missing{0.85f, 0.1f, 0.15f, 1}, named{0.25f, 0.22f, 0.3f, 1};
  for (size_t i = 0; i < sheet.cells.size(); ++i) {
    const GalleryCell& cell = sheet.cells[i];
    const float x = kMargin + static_cast<float>(i % kColumns) * kCellW;
    const float y = kTitleH + static_cast<float>(i / kColumns) * kCellH;
    list.items.push_back(Rect(x + 6, y + 6, kCellW - 12, kCellH - 12, {1, 1, 1, 1}, 0));
    // Centres the pictures in the cell: a pair is 2 * 100 + 14 = 214 wide and starts 13 pixels in,
    // a single one starts 70 in. A cell needs at least one name, as size() - 1 is unsigned.
    const float picturesW =
        static_cast<float>(cell.art.size()) * kPicture + static_cast<float>(cell.art.size() - 1) * kGap;
    std::string caption;
    bool anyMissing = false;
    for (size_t j = 0; j < cell.art.size(); ++j) {
      DrawItem picture = Rect(x + (kCellW - picturesW) / 2 + static_cast<float>(j) * (kPicture + kGap), y + 18,
                              kPicture, kPicture, Color::White(), 1);
      picture.kind = DrawItem::Kind::Image;
      picture.art = cell.art[j];
      list.items.push_back(picture);
      const bool here = present(cell.art[j]);
      anyMissing |= !here;
      caption += (j > 0 ? "\n" : "") + cell.art[j] + (here ? "" : " (missing)");
    }
    list.items.push_back(
        Label(caption, x + 12, y + 124, kCellW - 24, 66, 17, anyMissing ? missing : named, TextAlign::UpperCenter));
  }
  return list;
}

bool WriteGallery(VideoBackend& video, const std::filesystem::path& folder, const std::filesystem::path& artFolder) {
  std::error_code ec;
  // The error is not looked at here; the check below decides, so a folder that already exists is
  // fine.
  std::filesystem::create_directories(folder, ec);
  if (!std::filesystem::is_directory(folder, ec)) {
    std::fprintf(stderr, "sparkle-rooms: cannot make the gallery folder %s\n", folder.c_str());
    return false;
  }
  const auto present = [&](const std::string& name) {
    return std::filesystem::is_regular_file(artFolder / (name + ".svg"), ec);
  };
  for (const GallerySheet& sheet : GallerySheets(ListArtNames(artFolder))) {
    int width = 0, height = 0;
    const DrawList list = GalleryFrame(sheet, present, width, height);
    const std::optional<CapturedImage> image = video.Capture(list, width, height);
    // Stops at the first failure; sheets written before it stay in the folder.
    if (!image || !video.SavePng(*image, folder / sheet.file)) {
      std::fprintf(stderr, "sparkle-rooms: cannot write the contact sheet %s\n", (folder / sheet.file).c_str());
      return false;
    }
    std::printf("%s\n", (folder / sheet.file).c_str());
  }
  return true;
}

}  // namespace engine
