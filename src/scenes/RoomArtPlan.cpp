#include "scenes/RoomArtPlan.h"

#include <string>

#include "platform/core/Screen.h"
#include "platform/render/SpriteCatalog.h"
#include "platform/ui/Canvas.h"
#include "room/RoomScene.h"
#include "scenes/FrontEndParts.h"
#include "scenes/RoomLayout.h"
#include "state/RoomChoice.h"

namespace {

constexpr int kRooms = 8;

// Drawable pixels per canvas unit of a root canvas, by Canvas::size()'s
// rule: 720 units tall, or 1280 wide on screens narrower than 16:9.
float PixelsPerCanvasUnit() {
  const float width = static_cast<float>(engine::Screen::width()), height = static_cast<float>(engine::Screen::height());
  if (width <= 0 || height <= 0) return 1;
  const float aspect = width / height;
  const float canvasHeight = aspect * engine::Canvas::kReferenceHeight < engine::Canvas::kReferenceWidth
                                 ? engine::Canvas::kReferenceWidth / aspect
                                 : engine::Canvas::kReferenceHeight;
  return height / canvasHeight;
}

}  // namespace

std::vector<engine::ArtRequest> RoomArtPlan::For(int room) {
  if (room < 1 || room > kRooms) return {};
  const std::string path = "BGCompressed/Room" + std::to_string(room);
  if (!engine::SpriteCatalog::Contains(path)) return {};
  // The picture's rect is the layout's size, as the builder lays it out,
  // in a container the room scales by its fit to the screen.
  const std::optional<RoomLayout> layout = RoomLayout::Load(room);
  const engine::Vector2 size = layout ? layout->size : engine::Vector2{1280, 840};
  const float pixels = PixelsPerCanvasUnit() * RoomScene::ScreenFitFactor(engine::Screen::width(), engine::Screen::height());
  return {{engine::SpriteCatalog::Load(path).art, size.x * pixels, size.y * pixels}};
}

std::vector<std::string> RoomArtPlan::PicturesBesides(int room) {
  std::vector<std::string> pictures;
  for (int other = 1; other <= kRooms; ++other) {
    const std::string path = "BGCompressed/Room" + std::to_string(other);
    // The front end's backdrops stay: the map or home comes back without remaking them.
    if (other == room || other == FrontEndParts::kHomeBackdropRoom || other == FrontEndParts::kMapBackdropRoom) continue;
    if (engine::SpriteCatalog::Contains(path)) pictures.push_back(engine::SpriteCatalog::Load(path).art);
  }
  return pictures;
}

void RoomArtPlan::Install() {
  RoomChoice::foreseen = [](int room) { engine::ArtPreparation::Request(For(room)); };
}
