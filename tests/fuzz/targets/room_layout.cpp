// Room layout files, read by the game's layout reader as every room would
// read them: a layout it accepts is one the room builder can place items
// by, and one it refuses says why.
#include <set>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "scenes/RoomLayout.h"

namespace {

bool OnPicture(engine::Vector2 p, engine::Vector2 size) {
  return p.x >= 0 && p.y >= 0 && p.x <= size.x && p.y <= size.y;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartInput();
  const std::string_view text = fuzz::Bytes(data, size);
  for (int room = 1; room <= 8; ++room) {
    std::string error;
    const auto layout = RoomLayout::Parse(text, room, error);
    if (!layout) {
      fuzz::Require(!error.empty(), "a refused layout says why");
      continue;
    }
    fuzz::Require(layout->room == room && !layout->picture.empty(), "a layout is its room's, with a picture");
    fuzz::Require(layout->size.x > 0 && layout->size.y > 0 && layout->size.x <= 8192 && layout->size.y <= 8192,
                  "a layout's picture is 1 to 8192 pixels a side");
    fuzz::Require(!layout->anchors.empty(), "a layout has an anchor");
    std::set<std::string> names;
    for (const auto& [name, point] : layout->anchors) {
      fuzz::Require(names.insert(name).second, "anchor names are unique");
      fuzz::Require(OnPicture(point, layout->size), "an anchor lies on the picture");
      fuzz::Require(layout->Anchor(name) == &point, "an anchor is found by its name");
    }
    if (layout->bin) fuzz::Require(OnPicture(*layout->bin, layout->size), "the bin lies on the picture");
  }
  return 0;
}
