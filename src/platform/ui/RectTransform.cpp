/*
 * Computes rects from the parent's rect, and keeps the anchored position and the Transform's local
 * position in step in both directions. rect() climbs through the parents and caches its result
 * under the layout inputs. ApplyPosition writes the Transform and remembers the position, parent
 * and reference point it used; Sync and anchoredPosition() compare against that memory to detect a
 * direct move. Setters therefore run in a fixed order: Sync, change the field, MarkDirty, then
 * place.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/StructureVersion.h"
#include "platform/physics/Geometry2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutSystem.h"

namespace engine {
namespace {
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
Rect CanvasRect(const Canvas& canvas) {
  const Vector2 s = canvas.size();
  return {-s.x * 0.5f, -s.y * 0.5f, s.x, s.y};
}
}  // namespace

Rect RectTransform::RectOf(const GameObject* object) {
  if (!object) return {};
  if (const auto* rt = object->GetComponent<RectTransform>()) return rt->rect();
  if (const auto* canvas = object->GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) return CanvasRect(*canvas);
  return {};
}

RectTransform::RectCache RectTransform::CurrentInputs() {
  return {StructureVersion::current(), LayoutSystem::edits(), Screen::width(), Screen::height()};
}

const Canvas* RectTransform::OwnCanvas() const {
  // The version is tested rather than the pointer because null is a valid cached answer: most
  // lookups would otherwise repeat on objects without a Canvas.
  if (canvasLookedUp_ != StructureVersion::current()) {
    canvas_ = gameObject()->GetComponent<Canvas>();
    canvasLookedUp_ = StructureVersion::current();
  }
  return canvas_;
}

bool RectTransform::IsRootCanvas() const {
  const Canvas* canvas = OwnCanvas();
  return canvas && canvas->isRootCanvas();
}

Vector2 RectTransform::ParentSize() const {
  const Transform* parent = transform()->parent();
  return parent ? RectOf(parent->gameObject()).size() : Vector2{};
}

Rect RectTransform::rect() const {
  const RectCache inputs = CurrentInputs();
  if (inputs == rectInputs_) return rect_;
  if (IsRootCanvas()) {
    rect_ = CanvasRect(*OwnCanvas());
  } else {
    // In a parent 400 wide, anchors at 0 and 1 with a sizeDelta of -20 give a width of 380. Equal
    // anchors span nothing, so sizeDelta is then the size itself.
    const Vector2 size = Mul(ParentSize(), anchorMax_ - anchorMin_) + sizeDelta_;
    rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
  }
  rectInputs_ = inputs;
  return rect_;
}

Vector2 RectTransform::AnchorReference() const {
  const Transform* parent = transform()->parent();
  const Rect p = parent ? RectOf(parent->gameObject()) : Rect{};
  // The reference lies between the anchors at the pivot's fraction. In a parent running from -200
  // to 200, anchors 0 and 1 with pivot 0.25 give -200 + 400 * 0.25 = -100.
  const Vector2 fraction = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
  return p.min() + Mul(p.size(), fraction);
}

Vector2 RectTransform::anchoredPosition() const {
  if (!applied_) return anchoredPosition_;
  const Vector2 local = transform()->localPosition().xy();
  if (local == writtenLocal_) return anchoredPosition_;
  const bool reparented = transform()->parent() != writtenParent_;
  // Gives what Sync would store, without storing it. Under the same parent the move is measured
  // from the reference of the last write, so a parent resized since then does not distort it.
  return local - (reparented ? AnchorReference() : writtenRef_);
}

void RectTransform::Sync() {
  if (!applied_) return;
  const Vector2 local = transform()->localPosition().xy();
  // Tested before the parent, so a re-parent that left the local position unchanged keeps
  // anchoredPosition_.
  if (local == writtenLocal_) return;
  if (transform()->parent() != writtenParent_) {
    writtenRef_ = AnchorReference();
    writtenParent_ = transform()->parent();
  }
  anchoredPosition_ = local - writtenRef_;
  writtenLocal_ = local;
}

void RectTransform::ApplyPosition() {
  if (IsRootCanvas()) {
    gameObject()->GetComponent<Canvas>()->PlaceInCamera();
    return;
  }
  // Must run before writtenRef_ is replaced, because a direct move is measured from the old
  // reference.
  Sync();
  writtenRef_ = AnchorReference();
  writtenParent_ = transform()->parent();
  // Starts from the current position so that z is kept; only x and y are driven.
  Vector3 local = transform()->localPosition();
  local.x = writtenRef_.x + anchoredPosition_.x;
  local.y = writtenRef_.y + anchoredPosition_.y;
  transform()->SetLocalPosition(local);
  writtenLocal_ = local.xy();
  applied_ = true;
}

void RectTransform::PlaceRootCanvas() {
  Canvas* root = nullptr;
  // Climbs to the top and keeps the last canvas met, so the outermost one is placed, not the
  // nearest.
  for (const Transform* t = transform(); t; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<Canvas>()) root = c;
  if (root) root->PlaceInCamera();
}

void RectTransform::Relayout() {
  // Comes first because it outdates the cached rects. Otherwise LayoutChildren would place the
  // objects below against the rect from before the edit.
  LayoutSystem::MarkDirty();
  PlaceRootCanvas();
  ApplyPosition();
  LayoutSystem::LayoutChildren(gameObject());
}

// In this setter and those below, Sync precedes the change: after a re-parent it computes the
// reference from the anchors and pivot, which must still be the old ones.
void RectTransform::SetAnchorMin(Vector2 v) { Sync(); anchorMin_ = v; Relayout(); }
void RectTransform::SetAnchorMax(Vector2 v) { Sync(); anchorMax_ = v; Relayout(); }
void RectTransform::SetPivot(Vector2 v) { Sync(); pivot_ = v; Relayout(); }
void RectTransform::SetSizeDelta(Vector2 v) { Sync(); sizeDelta_ = v; Relayout(); }

void RectTransform::SetAnchoredPosition(Vector2 v) {
  Sync();
  anchoredPosition_ = v;
  LayoutSystem::MarkDirty();
  PlaceRootCanvas();
  ApplyPosition();  // children follow their parent's Transform by themselves
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(sizeDelta_, pivot_); }
Vector2 RectTransform::offsetMax() const { return anchoredPosition() + Mul(sizeDelta_, Vector2::One() - pivot_); }

void RectTransform::SetOffsetMin(Vector2 v) {
  Sync();
  // Moves the lower-left corner while the upper-right stays. With size 100, pivot 0.25 and
  // position 0 the offsets are -25 and 75; setting -5 gives shift 20, size 80 and position 15, so
  // the offsets are -5 and 75.
  const Vector2 shift = v - offsetMin();
  sizeDelta_ = sizeDelta_ - shift;
  anchoredPosition_ = anchoredPosition_ + Mul(shift, Vector2::One() - pivot_);
  Relayout();
}

void RectTransform::SetOffsetMax(Vector2 v) {
  Sync();
  // The mirror case: the size grows by the shift and the position moves by the pivot's share of
  // it, which leaves offsetMin unchanged.
  const Vector2 shift = v - offsetMax();
  sizeDelta_ = sizeDelta_ + shift;
  anchoredPosition_ = anchoredPosition_ + Mul(shift, pivot_);
  Relayout();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Sync();
  // Solves the size formula of rect() for sizeDelta: a width of 300 across a span of 400 needs
  // -100.
  const Vector2 span = Mul(ParentSize(), anchorMax_ - anchorMin_);
  if (axis == Axis::Horizontal) sizeDelta_.x = size - span.x;
  else sizeDelta_.y = size - span.y;
  Relayout();
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  const Rect r = rect();
  const Transform* t = transform();
  return {t->TransformPoint(Vector2{r.x, r.y}), t->TransformPoint(Vector2{r.x, r.y + r.height}),
          t->TransformPoint(Vector2{r.x + r.width, r.y + r.height}), t->TransformPoint(Vector2{r.x + r.width, r.y})};
}

bool RectTransform::ContainsWorldPoint(Vector2 world) const {
  const auto c = GetWorldCorners();
  // The corners go round the outline in order, and being world points they already include
  // rotation and scale.
  return geometry::PointInQuad({c[0].xy(), c[1].xy(), c[2].xy(), c[3].xy()}, world);
}

}  // namespace engine
