// LayoutSystem: the UI layout pass. For every root canvas, top down: place
// the canvas in front of the camera, then for each object below it let a
// GridLayoutGroup arrange its children, let a ContentSizeFitter size the
// object, and place the object's Transform from its parent rect
// (RectTransform::ApplyPosition). Inactive objects are laid out too, so a
// pop-up switched on shows at the right place in that same frame.
//
// Install adds the pass as an AfterLateUpdate system and runs it after every
// scene load, so UI world positions are right before the first frame's Start
// calls read them.
#pragma once

namespace engine {

class GameObject;
class World;

class LayoutSystem {
 public:
  static void Install(World& world);
  static void Run();                               // every root canvas of the current world
  static void LayoutChildren(GameObject* object);  // object's rect is settled: lay out below it
};

}  // namespace engine
