// LayoutSystem: the UI layout pass. For every root canvas, top down: place
// the canvas in front of the camera, then for each object below it let a
// GridLayoutGroup arrange its children, let a ContentSizeFitter size the
// object, and place the object's Transform from its parent rect
// (RectTransform::ApplyPosition). Inactive objects are laid out too, so a
// pop-up switched on shows at the right place in that same frame.
//
// The pass runs only when something it depends on changed since the last
// one: the object tree's shape (StructureVersion), an edited rectangle
// (every RectTransform setter calls MarkDirty), the screen size, the camera,
// or the settings of a canvas, grid or fitter it laid out. A quiet frame
// costs a handful of comparisons. Direct moves of a UI object's Transform
// need no pass: the rectangle adopts them when it is next read.
//
// Install adds the pass as an AfterLateUpdate system and runs it after every
// scene load, so UI world positions are right before the first frame's Start
// calls read them. While dirty it keeps an idle window awake for one more
// frame.
#pragma once
#include <cstdint>

namespace engine {

class GameObject;
class World;
struct Rect;

class LayoutSystem {
 public:
  static void Install(World& world);
  static void Run();       // every root canvas of the current world, when anything it depends on changed
  static void RunNow();    // every root canvas, whether or not anything changed
  static void MarkDirty();  // a rectangle was edited: the next Run lays out again
  [[nodiscard]] static bool IsDirty();  // the next Run would lay out: a frame is needed
  [[nodiscard]] static uint64_t edits();  // how often MarkDirty was called
  static void LayoutChildren(GameObject* object);  // object's rect is settled: lay out below it
  [[nodiscard]] static int passes();  // full passes run so far (tests)
};

}  // namespace engine
