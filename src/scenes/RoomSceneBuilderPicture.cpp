// RoomSceneBuilder, the picture part: the room picture container
// "ImageBG" on "CanvasRoom", the hint layer "HelpImageBG" on "CanvasHint",
// each with a "BG" image and the anchor groups "Room1".."Room8". The built
// room's group holds one plain object per layout anchor, tagged "ANCHOR",
// at the anchor's canvas point; the other groups stay empty (the room
// removes them when it starts). Over the picture, under the items, the
// catcher of taps that put down a thing lifted by a tap.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "room/RoomScene.h"
#include "room/TapPlacementCatcher.h"
#include "scenes/RoomSceneBuilder.h"
#include "scenes/RoomSceneParts.h"
#include "scenes/UiFactory.h"

using engine::GameObject;

namespace {

constexpr int kRooms = 8;
constexpr int kPictureOrder = -100;  // behind the item sprites, which draw at order 1
constexpr int kHintOrder = -1;       // the hint picture lies under the hint images (order 0)

// "BG" and the eight anchor groups under container; the built room's group
// gets its anchors.
engine::Image* FillContainer(GameObject* container, const std::optional<RoomLayout>& layout, int room,
                             float pictureOffset) {
  const engine::Vector2 size = layout ? layout->size : engine::Vector2{1280, 840};
  engine::RectTransform* bg = UiFactory::Centred(container->transform(), "BG", {0, pictureOffset}, size);
  auto* picture = bg->gameObject()->AddComponent<engine::Image>();
  picture->raycastTarget = false;  // touches go to the items on it
  for (int n = 1; n <= kRooms; ++n) {
    GameObject* group = GameObject::Create("Room" + std::to_string(n), container->transform());
    if (n != room || !layout) continue;
    for (const auto& [name, point] : layout->anchors) {
      GameObject* anchor = GameObject::Create(name, group->transform());
      anchor->tag = "ANCHOR";
      const engine::Vector2 at = layout->CanvasPoint(point, pictureOffset);
      anchor->transform()->SetLocalPosition({at.x, at.y, 0});
    }
  }
  return picture;
}

}  // namespace

void RoomSceneBuilder::BuildPicture(Parts& parts) {
  GameObject* canvas = UiFactory::RootCanvas("CanvasRoom", "Default", kPictureOrder);
  const engine::Vector2 size = parts.layout ? parts.layout->size : engine::Vector2{1280, 840};
  parts.imageBG = UiFactory::Centred(canvas->transform(), "ImageBG", {0, 0}, size)->gameObject();
  parts.roomScene->LevelBg = FillContainer(parts.imageBG, parts.layout, parts.room, parts.pictureOffset);
  // On the picture's canvas, so under every item: a tap on an item is the item's.
  GameObject* catcher = UiFactory::Stretched(canvas->transform(), "TapPlacementCatcher")->gameObject();
  catcher->AddComponent<TapPlacementCatcher>()->surface = UiFactory::AddImage(catcher, "", engine::Color::Clear());
}

void RoomSceneBuilder::BuildHintLayer(Parts& parts) {
  GameObject* canvas = UiFactory::RootCanvas("CanvasHint", "HINT", kHintOrder);
  const engine::Vector2 size = parts.layout ? parts.layout->size : engine::Vector2{1280, 840};
  GameObject* layer = UiFactory::Centred(canvas->transform(), "HelpImageBG", {0, 0}, size)->gameObject();
  parts.roomScene->HintBg = layer->AddComponent<engine::CanvasGroup>();
  parts.roomScene->HintBg->blocksRaycasts = false;  // a hint is shown, never touched
  FillContainer(layer, parts.layout, parts.room, parts.pictureOffset)->enabled = false;  // the room shows it
}
