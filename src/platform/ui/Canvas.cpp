/*
 * Works out where a canvas stands: whether it is a root, its size in canvas units, and the
 * transform that makes it fill the camera's view. PlaceInCamera takes its scale from size(), so a
 * changed screen shape needs a new placement. Constructing a canvas also registers the UI raycast.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/StructureVersion.h"
#include "platform/input/CameraView.h"
#include "platform/render/SortingLayers.h"
#include "platform/ui/LayoutSystem.h"
#include "platform/ui/UiRaycast.h"

namespace engine {

Canvas::Canvas() { Raycaster::SetUiRaycast(&RaycastUi); }

std::string Canvas::sortingLayerName() const { return SortingLayers::IDToName(sortingLayerID); }

void Canvas::SetSortingLayerName(const std::string& name) {
  const int id = SortingLayers::NameToID(name);
  if (id < 0) Debug::LogWarning("UI: no sorting layer " + name + " for a canvas, using Default");
  sortingLayerID = id < 0 ? 0 : id;
}

int Canvas::sortingLayerOrDefault() const {
  return sortingLayerID >= 0 && sortingLayerID < SortingLayers::Count() ? sortingLayerID : 0;
}

bool Canvas::isRootCanvas() const {
  // The parent walk is reused until the structure version moves; a reparenting that left the
  // version alone would keep a stale answer.
  if (rootCheckedAt_ == StructureVersion::current()) return root_;
  root_ = true;
  for (const Transform* t = transform()->parent(); t && root_; t = t->parent())
    if (t->gameObject()->GetComponent<Canvas>()) root_ = false;
  rootCheckedAt_ = StructureVersion::current();
  return root_;
}

Vector2 Canvas::size() const {
  // At 2:1 the result is 1440 x 720; at 4:3 the width would be 960, so it becomes 1280 x 960.
  const float aspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
  // Screens narrower than 16:9 get a taller canvas instead of a narrower
  // one, so the whole 1280-unit-wide layout stays on screen (with room above
  // and below) rather than losing its sides.
  if (aspect * kReferenceHeight < kReferenceWidth) return {kReferenceWidth, kReferenceWidth / aspect};
  return {kReferenceHeight * aspect, kReferenceHeight};
}

void Canvas::PlaceInCamera() {
  const CameraView view = CameraView::current();
  Transform* t = transform();
  t->SetPosition({view.position.x, view.position.y, view.position.z + planeDistance});
  t->SetAngle(0);
  const float unit = view.viewHeight / size().y;
  const Vector3 parentScale = t->parent() ? t->parent()->lossyScale() : Vector3::One();
  // Dividing by the parent's world scale cancels it: unit 0.02 under a parent scale of 2 gives
  // 0.01. A scale near zero cannot be cancelled, so unit is used as is to avoid dividing by zero.
  auto local = [unit](float p) { return std::fabs(p) < 1e-12f ? unit : unit / p; };
  t->SetLocalScale({local(parentScale.x), local(parentScale.y), local(parentScale.z)});
}

Canvas* Canvas::Of(const GameObject* object) {
  for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
    if (auto* canvas = t->gameObject()->GetComponent<Canvas>()) return canvas;
  return nullptr;
}

void Canvas::ForceUpdateCanvases() { LayoutSystem::RunNow(); }

}  // namespace engine
