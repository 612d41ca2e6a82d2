/*
 * Walks the object tree from the world's roots, places the topmost canvas on each branch and lays
 * out what is below it, recording the settings used on the way. Run compares that record with the
 * present values and skips the pass when all match; RunNow lays out regardless and then replaces
 * the record. The state is shared by the whole program: g_recording is set only while RunNow
 * walks, so LayoutChildren called outside a pass records nothing.
 */
#include "platform/ui/LayoutSystem.h"

#include <cstdint>
#include <vector>

#include "platform/core/Screen.h"
#include "platform/core/StructureVersion.h"
#include "platform/core/World.h"
#include "platform/input/CameraView.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

// What the last pass was computed from, beyond the tree's shape. The
// components are only looked at while the structure version is unchanged,
// so none of them can have been destroyed in the meantime.
struct CanvasInputs {
  const Canvas* canvas;
  float planeDistance;
  Vector3 parentScale;
  bool operator==(const CanvasInputs&) const = default;
};
struct GridInputs {
  const GridLayoutGroup* grid;
  Vector2 cellSize, spacing;
  Axis startAxis;
  GridLayoutGroup::Constraint constraint;
  int constraintCount;
  bool operator==(const GridInputs&) const = default;
};
struct FitterInputs {
  const ContentSizeFitter* fitter;
  ContentSizeFitter::FitMode horizontal, vertical;
  bool operator==(const FitterInputs&) const = default;
};

CanvasInputs InputsOf(const Canvas& c) {
  const Transform* parent = c.transform()->parent();
  return {&c, c.planeDistance, parent ? parent->lossyScale() : Vector3::One()};
}
GridInputs InputsOf(const GridLayoutGroup& g) {
  return {&g, g.cellSize, g.spacing, g.startAxis, g.constraint, g.constraintCount};
}
FitterInputs InputsOf(const ContentSizeFitter& f) { return {&f, f.horizontalFit, f.verticalFit}; }

struct PassInputs {
  const World* world = nullptr;
  uint64_t structure = 0;
  uint64_t edits = 0;
  int screenWidth = 0, screenHeight = 0;
  Vector3 cameraPosition;
  float viewHeight = 0;
  std::vector<CanvasInputs> canvases;
  std::vector<GridInputs> grids;
  std::vector<FitterInputs> fitters;
};

// Starts with a null world, which matches no current world, so the first Run lays out.
PassInputs g_last;
uint64_t g_edits = 0;
int g_passes = 0;
PassInputs* g_recording = nullptr;  // the inputs the running pass collects

bool NothingChanged() {
  // These tests must stay ahead of the loops below, which follow the recorded component pointers.
  // A changed structure version has to end the comparison before that.
  if (g_last.world != &World::Current() || g_last.structure != StructureVersion::current() ||
      g_last.edits != g_edits || g_last.screenWidth != Screen::width() || g_last.screenHeight != Screen::height())
    return false;
  const CameraView view = CameraView::current();
  if (!(view.position == g_last.cameraPosition) || view.viewHeight != g_last.viewHeight) return false;
  for (const CanvasInputs& i : g_last.canvases)
    if (!(InputsOf(*i.canvas) == i)) return false;
  for (const GridInputs& i : g_last.grids)
    if (!(InputsOf(*i.grid) == i)) return false;
  for (const FitterInputs& i : g_last.fitters)
    if (!(InputsOf(*i.fitter) == i)) return false;
  return true;
}

// Outside any canvas: look for root canvases further down.
void FindCanvases(GameObject* object) {
  if (object->IsDestroyed()) return;
  if (auto* canvas = object->GetComponent<Canvas>()) {
    // Settings are recorded only by a full pass. A RectTransform setter that lays out its own
    // subtree leaves g_last alone, but its MarkDirty makes the next Run do a full pass.
    if (g_recording) g_recording->canvases.push_back(InputsOf(*canvas));
    canvas->PlaceInCamera();
    LayoutSystem::LayoutChildren(object);
    // The search ends at this canvas: nested canvases below it are reached by LayoutChildren like
    // other objects.
    return;
  }
  // Walks a copy, so a change to the child list during the pass cannot invalidate the loop.
  const std::vector<Transform*> kids = object->transform()->children();
  for (Transform* child : kids) FindCanvases(child->gameObject());
}

}  // namespace

void LayoutSystem::Install(World& world) {
  world.AddSystem(Phase::AfterLateUpdate, [] { Run(); }, [] { return IsDirty() ? NextStep::Now() : NextStep::UntilEvent(); });
  world.AddSceneLoadedCallback([](const std::string&) { RunNow(); });
}

void LayoutSystem::Run() {
  if (!World::HasCurrent() || NothingChanged()) return;
  RunNow();
}

void LayoutSystem::RunNow() {
  if (!World::HasCurrent()) return;
  PassInputs inputs;
  g_recording = &inputs;
  const std::vector<GameObject*> roots = World::Current().roots();
  for (GameObject* root : roots) FindCanvases(root);
  g_recording = nullptr;
  ++g_passes;
  // Taken after the pass: the pass itself may create or size things (a
  // fitter), and what it settled needs no second pass.
  const CameraView view = CameraView::current();
  inputs.world = &World::Current();
  inputs.structure = StructureVersion::current();
  // Grids and fitters call MarkDirty while the pass runs. If it began at 7 edits and ended at 9,
  // storing 7 would make the next Run lay out again, and so on in every frame.
  inputs.edits = g_edits;
  inputs.screenWidth = Screen::width();
  inputs.screenHeight = Screen::height();
  inputs.cameraPosition = view.position;
  inputs.viewHeight = view.viewHeight;
  g_last = std::move(inputs);
}

// One counter serves the whole UI: a call outdates the last pass and also the cached rect of every
// RectTransform, since rect() compares the same number.
void LayoutSystem::MarkDirty() { ++g_edits; }

bool LayoutSystem::IsDirty() { return World::HasCurrent() && !NothingChanged(); }

uint64_t LayoutSystem::edits() { return g_edits; }

int LayoutSystem::passes() { return g_passes; }

void LayoutSystem::LayoutChildren(GameObject* object) {
  // The grid goes first because it only sets the children's anchors, sizes and anchored positions;
  // ApplyPosition in the loop below turns these into Transform positions.
  if (auto* grid = object->GetComponent<GridLayoutGroup>()) {
    if (g_recording) g_recording->grids.push_back(InputsOf(*grid));
    grid->ArrangeChildren();
  }
  const std::vector<Transform*> kids = object->transform()->children();
  for (Transform* t : kids) {
    GameObject* child = t->gameObject();
    if (child->IsDestroyed()) continue;
    if (auto* rt = child->GetComponent<RectTransform>()) {
      // Fit has to come before the recursion: the objects below anchor to this child's rect, so
      // its size must be settled by then.
      if (auto* fitter = child->GetComponent<ContentSizeFitter>()) {
        if (g_recording) g_recording->fitters.push_back(InputsOf(*fitter));
        fitter->Fit();
      }
      rt->ApplyPosition();
    }
    // A child without a RectTransform is not placed itself but is still walked, so rectangles
    // further down get their positions.
    LayoutChildren(child);
  }
}

}  // namespace engine
