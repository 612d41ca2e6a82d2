// Transform: where an object sits. Local position, rotation (an angle about
// z in degrees) and scale, relative to the parent; world values are composed
// on demand through the parent chain. Children are ordered; the order is the
// hierarchy order used for drawing and raycasts.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class Transform : public Component {
 public:
  [[nodiscard]] Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) { localPosition_ = p; }
  [[nodiscard]] float localAngle() const { return localAngle_; }  // degrees about z
  void SetLocalAngle(float degrees) { localAngle_ = degrees; }
  [[nodiscard]] Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { localScale_ = s; }

  [[nodiscard]] Vector3 position() const;    // world position
  void SetPosition(Vector3 world);
  [[nodiscard]] float angle() const;         // world angle about z, degrees
  void SetAngle(float worldDegrees);
  [[nodiscard]] Vector3 lossyScale() const;  // world scale (exact without rotated non-uniform parents)
  void Rotate(float degrees) { localAngle_ += degrees; }  // turn about own z

  [[nodiscard]] Vector3 TransformPoint(Vector3 local) const;         // local point -> world
  [[nodiscard]] Vector3 InverseTransformPoint(Vector3 world) const;  // world point -> local

  [[nodiscard]] Transform* parent() const { return parent_; }
  // Moves under newParent (nullptr: a root of the scene). With keepWorld the
  // world position, angle and scale stay as they were.
  void SetParent(Transform* newParent, bool keepWorld = true);
  [[nodiscard]] int childCount() const { return static_cast<int>(children_.size()); }
  [[nodiscard]] Transform* GetChild(int index) const;           // nullptr when out of range
  [[nodiscard]] Transform* Find(std::string_view path) const;   // child path "A/B/C"; nullptr when absent
  [[nodiscard]] int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  [[nodiscard]] bool IsChildOf(const Transform* other) const;   // other is this or an ancestor
  [[nodiscard]] const std::vector<Transform*>& children() const { return children_; }

 private:
  friend class GameObject;
  friend class World;
  struct Affine {  // 2D linear part plus translation; z composes separately
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0, sz = 1;
  };
  [[nodiscard]] Affine WorldMatrix() const;
  [[nodiscard]] Affine LocalMatrix() const;
  void DetachFromParent();

  Vector3 localPosition_;
  float localAngle_ = 0;
  Vector3 localScale_ = Vector3::One();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace engine
