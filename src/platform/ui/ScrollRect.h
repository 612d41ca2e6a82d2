// ScrollRect: scrolls its content rect inside a viewport by dragging, with
// inertia afterwards. Clamped movement keeps the content covering the
// viewport (content smaller than the viewport rests at its pivot side, the
// top for a list pivoted at the top); Unrestricted lets it go anywhere
// (snapping lists place it themselves). Velocity is in the content's parent
// units per second, measured on unscaled time so a paused game still
// scrolls its pop-ups.
#pragma once
#include "platform/core/Behaviour.h"
#include "platform/input/PointerHandlers.h"

namespace engine {

class RectTransform;

class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Clamped };

  RectTransform* content = nullptr;
  RectTransform* viewport = nullptr;  // this object's rect when null
  bool horizontal = false;
  bool vertical = true;
  MovementType movementType = MovementType::Clamped;
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept after one second of coasting

  [[nodiscard]] Vector2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }

  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;
  void LateUpdate() override;
  // While dragged, coasting, out of its clamp, or moved since the last frame.
  [[nodiscard]] NextStep NextUpdateDue() const override;

 private:
  [[nodiscard]] RectTransform* View() const;
  [[nodiscard]] Vector2 PointerInContentParent(Vector2 screenPx) const;
  [[nodiscard]] Vector2 ClampOffset() const;  // the move that brings the content back in, content-parent units
  void MoveContent(Vector2 anchored);         // honours the axis switches and the clamp

  bool dragging_ = false;
  Vector2 pointerStart_;
  Vector2 contentStart_;
  Vector2 previous_;
  Vector2 velocity_;
};

}  // namespace engine
