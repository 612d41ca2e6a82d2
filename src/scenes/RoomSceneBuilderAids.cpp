// RoomSceneBuilder, the accessibility aids of the room: the last spot, a
// soft glow on the glow layer (behind the items, as the held item's glow
// is) that LastSpot lays on one of the room's last tasks after a while
// without progress, and TaskOutlines, which outlines what is left.
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "room/LastSpot.h"
#include "room/TaskOutlines.h"
#include "scenes/RoomSceneBuilder.h"
#include "scenes/RoomSceneParts.h"
#include "scenes/UiFactory.h"

namespace {

constexpr float kSize = 150;  // a little wider than the held item's glow: a wider, softer light
constexpr engine::Color kTint{1, 0.95f, 0.7f, 0};

}  // namespace

void RoomSceneBuilder::BuildAccessibilityAids(Parts& parts) {
  engine::Transform* layer = parts.hud->transform()->Find("GlowLayer");
  engine::GameObject::Create("TaskOutlines", parts.hud->transform())->AddComponent<TaskOutlines>();
  if (!layer) return;
  engine::GameObject* spot = UiFactory::Centred(layer, "LastSpot", {0, 0}, {kSize, kSize})->gameObject();
  engine::Image* image = UiFactory::AddImage(spot, "Glow", kTint);
  image->raycastTarget = false;
  spot->AddComponent<LastSpot>()->glow = image;
}
