// Glow: see the header.
#include "room/Glow.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"

void Glow::Start() {
  imgGlow = gameObject()->GetComponent<engine::Image>();
  if (!imgGlow) engine::Debug::LogWarning("Glow: no image on " + gameObject()->name);
}

// After every update and routine of the frame, so a drag's last move and a
// release made in any routine both show in this frame.
void Glow::LateUpdate() {
  if (!imgGlow) return;
  engine::GameObject* item = ActiveItem.get();
  imgGlow->enabled = item != nullptr;
  if (item) transform()->SetPosition(item->transform()->position());
}

engine::NextStep Glow::NextUpdateDue() const {
  if (!imgGlow) return engine::NextStep::UntilEvent();
  const engine::GameObject* item = ActiveItem.get();
  const bool placed = imgGlow->enabled == (item != nullptr) &&
                      (!item || engine::Distance(transform()->position(), item->transform()->position()) < 1e-4f);
  return placed ? engine::NextStep::UntilEvent() : engine::NextStep::Now();
}
