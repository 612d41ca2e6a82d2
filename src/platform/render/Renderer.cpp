/*
 * Translates between layer names and the numbers a renderer stores, and copies its sort key into
 * draw items. Subclasses call FillSortKey() on each item before appending it; the hierarchy part
 * of the key is left to the collector.
 */
#include "platform/render/Renderer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/render/SortingLayers.h"

namespace engine {

std::string Renderer::sortingLayerName() const { return SortingLayers::IDToName(sortingLayerID); }

void Renderer::SetSortingLayerName(const std::string& name) {
  const int id = SortingLayers::NameToID(name);
  if (id < 0) {
    Debug::LogWarning("Render: no sorting layer " + name + ", using Default");
    sortingLayerID = 0;
    return;
  }
  sortingLayerID = id;
}

std::string Renderer::renderLayer() const { return Layers::LayerToName(gameObject()->layer); }

// The layer is stored on the object, so the change applies to everything else that reads this
// object's layer.
void Renderer::SetRenderLayer(const std::string& layerName) { gameObject()->layer = Layers::Define(layerName); }

void Renderer::FillSortKey(DrawItem& item) const {
  // An ID set directly out of range would sort past every real layer.
  item.sortingLayer = sortingLayerID >= 0 && sortingLayerID < SortingLayers::Count() ? sortingLayerID : 0;
  item.order = sortingOrder;
}

}  // namespace engine
