// RoomSceneBuilder, first part: the order of the build, the camera with the
// room's behaviours and the particle bursts. A
// room whose layout cannot be used is not built: the map is loaded instead.
#include "scenes/RoomSceneBuilder.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/fx/ParticleEmitter.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "room/GameTimer.h"
#include "room/ParticleSpeed.h"
#include "room/ParticlesController.h"
#include "room/RoomScene.h"
#include "room/Tutorial.h"
#include "scenes/PromoBuilders.h"
#include "scenes/RoomArtPlan.h"
#include "scenes/RoomSceneParts.h"

using engine::GameObject;

namespace {

constexpr float kCameraDistance = 100;  // the canvases sit this far in front, on the z = 0 plane

// A burst of little sparkles that trails behind the emitter as it flies.
engine::ParticleSettings Sparkles(bool inner) {
  engine::ParticleSettings s;
  s.duration = 0.5f;
  s.loop = true;
  s.rateOverTime = inner ? 30 : 60;
  s.burstCount = inner ? 4 : 10;
  s.maxParticles = 80;
  s.lifetimeMin = 0.25f;
  s.lifetimeMax = 0.5f;
  s.startSpeedMin = 0.2f;
  s.startSpeedMax = inner ? 0.6f : 1.2f;
  s.startSizeMin = inner ? 0.25f : 0.12f;
  s.startSizeMax = inner ? 0.4f : 0.25f;
  s.endSizeFactor = 0.2f;
  s.startColor = inner ? engine::Color{1, 1, 1, 1} : engine::Color{1, 0.9f, 0.4f, 1};
  s.endColor = {1, 0.85f, 0.3f, 0};
  s.shape = engine::EmissionShape::Circle;
  s.radius = 0.1f;
  s.space = engine::SimulationSpace::World;
  s.art = inner ? "Star" : "Particle";
  return s;
}

engine::ParticleEmitter* MakeBurst(engine::Transform* parent, const std::string& name) {
  GameObject* object = GameObject::Create(name, parent);
  auto* emitter = object->AddComponent<engine::ParticleEmitter>();
  emitter->settings = Sparkles(false);
  object->AddComponent<ParticleSpeed>();
  GameObject* inner = GameObject::Create("Stars", object->transform());
  inner->AddComponent<engine::ParticleEmitter>()->settings = Sparkles(true);
  return emitter;
}

}  // namespace

void RoomSceneBuilder::Build() {
  Parts parts;
  parts.room = RoomScene::selectedRoom;
  if (!RoomScene::RoomPictureOffset(parts.room, parts.pictureOffset)) parts.pictureOffset = 0;
  parts.layout = RoomLayout::Load(parts.room);
  // Without its anchors a room has nothing to place and nothing to clear:
  // an empty level that could only time out. The player goes back to choose.
  if (!parts.layout) {
    engine::Debug::LogError("RoomSceneBuilder: room " + std::to_string(parts.room) +
                            " has no usable layout; back to the map");
    engine::SceneManager::LoadScene("Map");
    return;
  }
  // Every room's picture at full size is a screenful of texture; only this one is shown now.
  engine::ArtPreparation::ReleaseLarge(RoomArtPlan::PicturesBesides(parts.room));

  BuildCamera(parts);
  BuildPicture(parts);
  BuildHintLayer(parts);
  BuildHud(parts);
  BuildTools(parts);
  BuildCoins(parts);
  BuildAccessibilityAids(parts);
  BuildEffects(parts);
  BuildPopUps(parts);
  BuildResultRows(parts);
  engine::Transform* moreApps = parts.hud->transform()->Find("MoreOptionsMenu/btnMoreApps");
  FillMoreAppsPanel(*parts.roomScene->PopUpCrossPromotion,
                    moreApps != nullptr ? moreApps->gameObject()->GetComponent<engine::Button>() : nullptr);
  BuildTutorial(parts);
}

void RoomSceneBuilder::BuildCamera(Parts& parts) {
  GameObject* camera = GameObject::Create("Main Camera");
  camera->tag = "MainCamera";
  camera->transform()->SetPosition({0, 0, -kCameraDistance});
  camera->AddComponent<engine::Camera>();
  parts.camera = camera;
  parts.roomScene = camera->AddComponent<RoomScene>();
  parts.timer = camera->AddComponent<GameTimer>();
  parts.tutorial = camera->AddComponent<Tutorial>();
  parts.tutorial->SetEnabled(false);  // the room switches it on when the tutorial is due
}

void RoomSceneBuilder::BuildEffects(Parts& parts) {
  GameObject* root = GameObject::Create("Particles");
  auto* particles = root->AddComponent<ParticlesController>();
  particles->PS1 = MakeBurst(root->transform(), "PS1");
  particles->PS2 = MakeBurst(root->transform(), "PS2");
  particles->PS3 = MakeBurst(root->transform(), "PS3");
  parts.roomScene->psController = particles;
}
