// MapSceneBuilder: the stand-in "Map" scene: a camera with MapPlaceholder,
// a "Canvas" with a MenuManager, a title, the room buttons
// "ButtonPlayRoom1".."ButtonPlayRoom8" in two rows of four, and the input
// blocker "Canvas/BlockAll". Depends on UiFactory and MapPlaceholder.
#pragma once

class MapSceneBuilder {
 public:
  MapSceneBuilder() = delete;

  static void Build();  // the scene builder registered as "Map"
};
