// Canvas: the root of a UI tree. A root canvas (one with no canvas above
// it) sits in camera space: at the camera's x, y and planeDistance in front
// of it, scaled so that the canvas is 720 units tall and as wide as the
// screen's aspect gives (1280 on 16:9); screens narrower than 16:9 keep it
// 1280 wide and make it taller instead. One canvas unit is then viewHeight /
// canvas height world units (10 / 720 on 16:9), so UI numbers are pixels of
// the 1280 x 720 reference screen.
//
// The canvas draws its graphics and takes pointer raycasts at its sorting
// layer and order, the same stack sprite renderers use; within a canvas,
// what comes later in the hierarchy is drawn over what comes earlier. A
// canvas nested in another only regroups sorting: its rect is laid out like
// any other UI object. The canvas object carries a RectTransform like every
// UI object; its rect is the whole canvas.
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class GameObject;

class Canvas : public Component {
 public:
  static constexpr float kReferenceHeight = 720;  // canvas units from the bottom to the top
  static constexpr float kReferenceWidth = 1280;  // the narrowest a canvas gets

  int sortingLayerID = 0;        // index in SortingLayers
  int sortingOrder = 0;          // order in layer, higher in front
  float planeDistance = 100;     // world units in front of the camera

  Canvas();  // hands the UI raycast to the input raycaster, which cannot see the UI

  [[nodiscard]] std::string sortingLayerName() const;
  void SetSortingLayerName(const std::string& name);  // unknown name: warning, "Default"
  [[nodiscard]] int sortingLayerOrDefault() const;    // sortingLayerID, or 0 when out of range

  [[nodiscard]] bool isRootCanvas() const;
  [[nodiscard]] Vector2 size() const;  // canvas units of a root canvas: (720 x aspect, 720), at least 1280 wide
  void PlaceInCamera();                // root canvases: world position and scale from the camera

  // The canvas that draws object's graphics: the nearest on or above it.
  [[nodiscard]] static Canvas* Of(const GameObject* object);
  // Lays out every canvas now, so world positions of UI objects are right
  // without waiting for the end of the frame.
  static void ForceUpdateCanvases();

 private:
  mutable uint64_t rootCheckedAt_ = 0;  // StructureVersion of the last isRootCanvas walk
  mutable bool root_ = true;
};

}  // namespace engine
