// Renderer: what every world-space drawable shares (sprite renderers,
// particle emitters): a sorting layer from SortingLayers, an order in that
// layer, and the object's render layer.
//
// The "render layer" is the object's layer (GameObject::layer, named through
// engine::Layers), which cameras and raycasts may filter by. It does not move
// the renderer in the drawing stack: that is the sorting layer's job, so a
// hint image drawn over the hint layer's picture needs both.
#pragma once
#include <string>

#include "platform/render/Drawable.h"

namespace engine {

class Renderer : public Drawable {
 public:
  int sortingLayerID = 0;  // index in SortingLayers
  int sortingOrder = 0;    // order in layer, higher in front

  [[nodiscard]] std::string sortingLayerName() const;
  void SetSortingLayerName(const std::string& name);  // unknown name: warning, "Default"

  [[nodiscard]] std::string renderLayer() const;      // the object's layer name
  void SetRenderLayer(const std::string& layerName);  // defines the layer when new

 protected:
  void FillSortKey(DrawItem& item) const;  // sorting layer and order of this renderer
};

}  // namespace engine
