#include "scenes/MapSceneBuilder.h"

#include <string>

#include "frontend/MenuManager.h"
#include "platform/core/GameObject.h"
#include "platform/input/ObjectRef.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/MapPlaceholder.h"
#include "scenes/PromoBuilders.h"
#include "scenes/RoomStyle.h"
#include "scenes/UiFactory.h"

using engine::GameObject;

namespace {

constexpr int kRooms = 8;
constexpr engine::Vector2 kButtonSize{220, 150};
constexpr float kColumnGap = 40, kRowGap = 50;

}  // namespace

void MapSceneBuilder::Build() {
  GameObject* camera = GameObject::Create("Main Camera");
  camera->tag = "MainCamera";
  camera->transform()->SetPosition({0, 0, -100});
  camera->AddComponent<engine::Camera>();
  auto* map = camera->AddComponent<MapPlaceholder>();

  GameObject* canvas = UiFactory::RootCanvas("Canvas", "TOOL", 0);
  canvas->AddComponent<MenuManager>();
  engine::Transform* root = canvas->transform();
  UiFactory::AddImage(UiFactory::Stretched(root, "Background")->gameObject(), "", RoomStyle::kHeader)->raycastTarget =
      false;
  GameObject* title = UiFactory::Pinned(root, "Title", {0.5f, 1}, {0, -115}, {800, 80})->gameObject();
  UiFactory::AddText(title, "Choose a room", 64);

  const engine::ObjectRef controller(camera);
  for (int room = 1; room <= kRooms; ++room) {
    const int column = (room - 1) % 4, row = (room - 1) / 4;
    const engine::Vector2 at{(static_cast<float>(column) - 1.5f) * (kButtonSize.x + kColumnGap),
                             (0.5f - static_cast<float>(row)) * (kButtonSize.y + kRowGap) - 60};
    GameObject* button = UiFactory::Centred(root, "ButtonPlayRoom" + std::to_string(room), at, kButtonSize)->gameObject();
    UiFactory::AddImage(button, "", RoomStyle::kPanel);
    GameObject* label = UiFactory::Stretched(button->transform(), "Text")->gameObject();
    UiFactory::AddText(label, "Room " + std::to_string(room), 48, engine::TextAlign::MiddleCenter, RoomStyle::kInk);
    auto* press = button->AddComponent<engine::Button>();
    press->onClick.AddListener([controller, room] {
      if (GameObject* alive = controller.get())
        if (auto* m = alive->GetComponent<MapPlaceholder>()) m->btnPlayClick(room);
    });
    map->roomButtons.push_back(press);
  }

  GameObject* blocker = UiFactory::NestedCanvas(root, "BlockAll", "Blocker", 0);
  UiFactory::AddImage(blocker, "", engine::Color::Clear());
  map->BlockAll = blocker->AddComponent<engine::CanvasGroup>();
  map->BlockAll->blocksRaycasts = false;

  AddCrossPromoPopUp(*canvas);  // until the home screen holds it
}
