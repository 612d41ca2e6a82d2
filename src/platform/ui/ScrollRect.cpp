/*
 * Moves a content rect from pointer drags and, after release, from leftover speed. A drag notes
 * where pointer and content began, each drag event places the content relative to that, and
 * LateUpdate measures the speed meanwhile and spends it once the drag ends. Both routes pass
 * through MoveContent, which applies the axis switches and the clamp. LateUpdate closes by storing
 * the position in previous_, which the next speed measurement and NextUpdateDue both compare
 * against.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/CameraView.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {
struct Bounds {
  Vector2 min, max;
};

Bounds BoundsIn(const Transform* space, const RectTransform* rt) {
  // Starts inside out, so the first corner replaces both ends whatever its sign.
  Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
  for (const Vector3& corner : rt->GetWorldCorners()) {
    const Vector2 p = space->InverseTransformPoint(corner).xy();
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
  }
  return b;
}

// A content narrower than the view counts as view-sized, grown away from
// its pivot, so it rests against that side.
float AxisOffset(float cMin, float cMax, float vMin, float vMax, float pivot) {
  // Content 0..60 in a view 0..100 with pivot 1 has an excess of 40 and counts as -40..60; toMax
  // is then 40, which moves it to 40..100, against the far side.
  const float excess = (vMax - vMin) - (cMax - cMin);
  if (excess > 0) {
    cMin -= excess * pivot;
    cMax += excess * (1 - pivot);
  }
  // Content 20..200 in a view 0..100 leaves a gap at the low end, so toMin is -20 and is returned.
  // Content -30..150 covers the view and gives 0. The small tolerance keeps rounding noise from
  // counting as a correction, which would stop the coasting.
  const float toMin = vMin - cMin, toMax = vMax - cMax;
  if (toMin < -0.001f) return toMin;
  if (toMax > 0.001f) return toMax;
  return 0;
}
}  // namespace

RectTransform* ScrollRect::View() const { return viewport ? viewport : gameObject()->GetComponent<RectTransform>(); }

Vector2 ScrollRect::PointerInContentParent(Vector2 screenPx) const {
  const Vector3 world = ScreenToWorldPoint(screenPx, 0);
  const Transform* parent = content->transform()->parent();
  return parent ? parent->InverseTransformPoint(world).xy() : world.xy();
}

Vector2 ScrollRect::ClampOffset() const {
  const RectTransform* view = View();
  if (!content || !view) return {};
  const Transform* viewSpace = view->transform();
  const Bounds c = BoundsIn(viewSpace, content);
  const Rect v = view->rect();
  const Vector2 pivot = content->pivot();
  const Vector2 offset{horizontal ? AxisOffset(c.min.x, c.max.x, v.x, v.x + v.width, pivot.x) : 0,
                       vertical ? AxisOffset(c.min.y, c.max.y, v.y, v.y + v.height, pivot.y) : 0};
  // The offset is in the viewport's units; the content moves in its parent's.
  const Transform* parent = content->transform()->parent();
  if (!parent || parent == viewSpace) return offset;
  // Two points are converted and subtracted so that the parent's own position cancels out and only
  // its scale and rotation act on the offset.
  const Vector3 a = parent->InverseTransformPoint(viewSpace->TransformPoint(Vector2{}));
  const Vector3 b = parent->InverseTransformPoint(viewSpace->TransformPoint(offset));
  return (b - a).xy();
}

void ScrollRect::MoveContent(Vector2 anchored) {
  const Vector2 now = content->anchoredPosition();
  if (!horizontal) anchored.x = now.x;
  if (!vertical) anchored.y = now.y;
  content->SetAnchoredPosition(anchored);
  if (movementType != MovementType::Clamped) return;
  // ClampOffset measures the content where it stands, so the wanted position has to be set first
  // and corrected afterwards.
  const Vector2 offset = ClampOffset();
  if (offset.x != 0 || offset.y != 0) content->SetAnchoredPosition(anchored + offset);
  // Only the axis that met its edge loses its speed; the other coasts on.
  if (offset.x != 0) velocity_.x = 0;
  if (offset.y != 0) velocity_.y = 0;
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
  if (!content) return;
  dragging_ = true;
  velocity_ = {};
  // From the press, not from where the drag threshold was passed, so the
  // content stays under the finger.
  pointerStart_ = PointerInContentParent(data.pressPosition);
  contentStart_ = content->anchoredPosition();
  previous_ = contentStart_;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
  if (!content || !dragging_) return;
  // Computed from the start of the drag, not added up per event: a pointer 50 units past the edge
  // must come back those 50 before the content moves again.
  MoveContent(contentStart_ + (PointerInContentParent(data.position) - pointerStart_));
}

// velocity_ is left as it is, for LateUpdate to coast on.
void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

NextStep ScrollRect::NextUpdateDue() const {
  if (!content) return NextStep::UntilEvent();
  const Vector2 clamp = movementType == MovementType::Clamped ? ClampOffset() : Vector2{};
  const bool rests = !dragging_ && velocity_ == Vector2{} && clamp == Vector2{} && previous_ == content->anchoredPosition();
  return rests ? NextStep::UntilEvent() : NextStep::Now();
}

void ScrollRect::LateUpdate() {
  if (!content) return;
  const float dt = Time::unscaledDeltaTime();
  // Guards the division below; previous_ stays untouched, so the movement is measured in the next
  // frame that has a duration.
  if (dt <= 0) return;
  Vector2 position = content->anchoredPosition();
  if (dragging_) {
    // Smoothed, so one jittery frame does not fling the list.
    const Vector2 measured = (position - previous_) * (1 / dt);
    // At dt 0.02 the weight is 0.2, so a measured speed of 500 lifts a velocity of 0 to 100. From
    // dt 0.1 on, the measured speed is taken whole.
    velocity_ = velocity_ + (measured - velocity_) * std::min(1.0f, dt * 10);
  } else if (inertia && (velocity_.x != 0 || velocity_.y != 0)) {
    // Raising to dt makes the decay independent of the frame rate: at 0.135, a speed of 1000 is
    // 135 after one second in however many steps.
    const float keep = std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
    velocity_ = velocity_ * keep;
    // The decay alone would approach zero very slowly; cutting it off below 1 lets NextUpdateDue
    // report rest.
    if (std::fabs(velocity_.x) < 1) velocity_.x = 0;
    if (std::fabs(velocity_.y) < 1) velocity_.y = 0;
    MoveContent(position + velocity_ * dt);
  } else {
    velocity_ = {};
    if (movementType == MovementType::Clamped) MoveContent(position);  // the content may have shrunk
  }
  previous_ = content->anchoredPosition();
}

}  // namespace engine
