/*
 * Converts between screen pixels and world units for an orthographic view, ignoring rotation, and
 * picks the camera to draw with. Each camera adds itself to one list when constructed and leaves
 * it when destroyed, and main() searches that list. Both conversions share pixelsPerUnit() and
 * undo each other.
 */
#include "platform/render/Camera.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"

namespace engine {
namespace {
// Creation order, so main() is stable when several cameras qualify.
std::vector<Camera*>& Live() {
  static std::vector<Camera*> live;
  return live;
}
bool Usable(const Camera* c) { return c->enabled && !c->gameObject()->IsDestroyed() && c->gameObject()->activeInHierarchy(); }
}  // namespace

Camera::Camera() { Live().push_back(this); }
Camera::~Camera() { std::erase(Live(), this); }

Camera* Camera::main() {
  Camera* untagged = nullptr;
  for (Camera* c : Live()) {
    // Usable() dereferences the object, so the null test has to come first.
    if (!c->gameObject() || !Usable(c)) continue;
    if (c->gameObject()->CompareTag("MainCamera")) return c;
    if (!untagged) untagged = c;
  }
  return untagged;
}

float Camera::pixelsPerUnit() const {
  // A height of zero or less falls back to 10, which keeps the division finite; a screen 1000
  // pixels high then gives 100 pixels per unit.
  const float view = viewHeight > 0 ? viewHeight : 10.0f;
  return static_cast<float>(Screen::height()) / view;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Vector3 eye = transform()->position();
  const float ppu = pixelsPerUnit();
  return {eye.x + (screen.x - Screen::width() * 0.5f) / ppu, eye.y + (screen.y - Screen::height() * 0.5f) / ppu,
          eye.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 eye = transform()->position();
  const float ppu = pixelsPerUnit();
  return {(world.x - eye.x) * ppu + Screen::width() * 0.5f, (world.y - eye.y) * ppu + Screen::height() * 0.5f,
          world.z - eye.z};
}

}  // namespace engine
