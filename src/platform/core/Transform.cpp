/*
 * Composes world placement on demand: each query recurses through parent_ to the root and nothing
 * is cached, so a changed local value shows in every descendant at the next read. World setters go
 * the other way and store the local value that gives the requested result under the current
 * parent. Hierarchy edits keep parent_ and the parent's children_ in step and bump
 * StructureVersion, while objects without a parent are ordered by World's root list instead.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/StructureVersion.h"
#include "platform/core/World.h"

namespace engine {

Transform* Component::transform() const { return owner_ ? owner_->transform() : nullptr; }

// Scale applies before rotation: (a, b) is where the local x axis lands and (c, d) the y axis. At
// 90 degrees with scale (2, 3) these are about (0, 2) and (-3, 0), so local point (1, 0) turns
// into (0, 2) plus the position.
Transform::Affine Transform::LocalMatrix() const {
  const float rad = localAngle_ * kDegToRad;
  const float cs = std::cos(rad), sn = std::sin(rad);
  return {cs * localScale_.x, sn * localScale_.x, -sn * localScale_.y, cs * localScale_.y,
          localPosition_.x,   localPosition_.y,   localPosition_.z,    localScale_.z};
}

Transform::Affine Transform::WorldMatrix() const {
  const Affine l = LocalMatrix();
  if (!parent_) return l;
  const Affine p = parent_->WorldMatrix();
  // Parent times local, in that order, since a point passes through the child's matrix first.
  // Depth only scales and shifts: a child at z 3 under a parent at z 5 with z scale 2 ends at 11.
  return {p.a * l.a + p.c * l.b, p.b * l.a + p.d * l.b, p.a * l.c + p.c * l.d, p.b * l.c + p.d * l.d,
          p.a * l.tx + p.c * l.ty + p.tx, p.b * l.tx + p.d * l.ty + p.ty, p.tz + p.sz * l.tz, p.sz * l.sz};
}

Vector3 Transform::TransformPoint(Vector3 v) const {
  const Affine m = WorldMatrix();
  return {m.a * v.x + m.c * v.y + m.tx, m.b * v.x + m.d * v.y + m.ty, m.tz + m.sz * v.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 w) const {
  const Affine m = WorldMatrix();
  const float det = m.a * m.d - m.b * m.c;
  // A scale near zero flattens the space, so no inverse exists; a default Vector3 comes back
  // instead of a division by zero. SetPosition under such a parent stores that default too.
  if (std::fabs(det) < 1e-12f || std::fabs(m.sz) < 1e-12f) return {};
  const float x = w.x - m.tx, y = w.y - m.ty;
  return {(m.d * x - m.c * y) / det, (-m.b * x + m.a * y) / det, (w.z - m.tz) / m.sz};
}

Vector3 Transform::position() const {
  const Affine m = WorldMatrix();
  return {m.tx, m.ty, m.tz};
}

void Transform::SetPosition(Vector3 world) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

// Angles add up without wrapping: a parent at 350 with a child at 20 reports 370.
float Transform::angle() const { return parent_ ? parent_->angle() + localAngle_ : localAngle_; }
void Transform::SetAngle(float worldDegrees) {
  localAngle_ = parent_ ? worldDegrees - parent_->angle() : worldDegrees;
}

Vector3 Transform::lossyScale() const {
  if (!parent_) return localScale_;
  const Vector3 p = parent_->lossyScale();
  return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

// Leaves World's root list alone; SetParent reports the change through OnParentChanged, and
// DestroyNow needs no root entry.
void Transform::DetachFromParent() {
  if (!parent_) return;
  StructureVersion::Bump();
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
  if (newParent == parent_) return;
  // IsChildOf also matches the object itself, so parenting to itself is refused too. A cycle would
  // send the recursion in WorldMatrix round forever.
  if (newParent && newParent->IsChildOf(this)) {
    Debug::LogError("Transform: cannot parent an object under its own child");
    return;
  }
  // Read the world values and wasRoot before detaching: all of them depend on parent_, which
  // DetachFromParent clears.
  const Vector3 worldPos = position();
  const float worldAngle = angle();
  const Vector3 worldScale = lossyScale();
  const bool wasRoot = parent_ == nullptr;
  DetachFromParent();
  StructureVersion::Bump();
  parent_ = newParent;
  if (newParent) newParent->children_.push_back(this);
  World::Current().OnParentChanged(gameObject(), wasRoot, newParent == nullptr);
  if (keepWorld) {
    SetPosition(worldPos);
    SetAngle(worldAngle);
    if (newParent) {
      const Vector3 p = newParent->lossyScale();
      // Dividing by the parent's scale cancels it: world scale 3 under a parent of 2 is stored as
      // 1.5. Where the parent's scale is near zero, the world value is stored undivided.
      auto safe = [](float w, float q) { return std::fabs(q) < 1e-12f ? w : w / q; };
      localScale_ = {safe(worldScale.x, p.x), safe(worldScale.y, p.y), safe(worldScale.z, p.z)};
    } else {
      localScale_ = worldScale;
    }
  }
  // Comes last, so whatever it sets off sees the final parent and placement.
  gameObject()->OnHierarchyActivationChanged();
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[index];
}

// Takes the first child with a matching name at each level and never backs up: with two children
// named A, only the first is searched for "A/B". An empty path returns this transform, and a
// trailing slash changes nothing.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : at->children_)
      if (c->gameObject()->name == part) { next = c; break; }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at);
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return World::Current().RootIndex(gameObject());
  const auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) {
    World::Current().SetRootIndex(gameObject(), index);
    return;
  }
  StructureVersion::Bump();
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  // The index counts places after the removal: moving A to 1 in A, B, C leaves B, C and gives B,
  // A, C. Clamping also lets SetAsLastSibling pass a huge index.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

}  // namespace engine
