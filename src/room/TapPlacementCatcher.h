// TapPlacementCatcher: a clear picture over the whole room, under every
// item, that takes a tap only while something is lifted (TapPlacement): the
// tap puts the lifted thing down where it landed. It also puts the thing
// back when the room stops taking moves (a pause, a pop-up, time up), so
// nothing stays lifted under them. Depends on TapPlacement, RoomInputGate,
// GameData and the engine input and UI. Main thread only.
#pragma once
#include "platform/core/Behaviour.h"
#include "platform/input/PointerHandlers.h"

namespace engine {
class Image;
}  // namespace engine

class TapPlacementCatcher : public engine::Behaviour, public engine::IPointerClickHandler {
 public:
  engine::Image* surface = nullptr;  // wired by the scene: the clear picture on this object

  void Start() override;
  void Update() override;
  [[nodiscard]] engine::NextStep NextUpdateDue() const override;  // while something is lifted
  void OnPointerClick(const engine::PointerEventData& data) override;
};
