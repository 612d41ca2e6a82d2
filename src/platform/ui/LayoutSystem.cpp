#include "platform/ui/LayoutSystem.h"

#include <vector>

#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

// Outside any canvas: look for root canvases further down.
void FindCanvases(GameObject* object) {
  if (object->IsDestroyed()) return;
  if (auto* canvas = object->GetComponent<Canvas>()) {
    canvas->PlaceInCamera();
    LayoutSystem::LayoutChildren(object);
    return;
  }
  const std::vector<Transform*> kids = object->transform()->children();
  for (Transform* child : kids) FindCanvases(child->gameObject());
}

}  // namespace

void LayoutSystem::Install(World& world) {
  world.AddSystem(Phase::AfterLateUpdate, [] { Run(); });
  world.AddSceneLoadedCallback([](const std::string&) { Run(); });
}

void LayoutSystem::Run() {
  if (!World::HasCurrent()) return;
  const std::vector<GameObject*> roots = World::Current().roots();
  for (GameObject* root : roots) FindCanvases(root);
}

void LayoutSystem::LayoutChildren(GameObject* object) {
  if (auto* grid = object->GetComponent<GridLayoutGroup>()) grid->ArrangeChildren();
  const std::vector<Transform*> kids = object->transform()->children();
  for (Transform* t : kids) {
    GameObject* child = t->gameObject();
    if (child->IsDestroyed()) continue;
    if (auto* rt = child->GetComponent<RectTransform>()) {
      if (auto* fitter = child->GetComponent<ContentSizeFitter>()) fitter->Fit();
      rt->ApplyPosition();
    }
    LayoutChildren(child);
  }
}

}  // namespace engine
