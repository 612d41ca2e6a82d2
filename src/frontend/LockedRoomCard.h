// LockedRoomCard: a room card on the map answers a tap while its room is
// still locked (its button not pressable): the padlock wiggles (RefusalCue)
// with the error sound, and a short line under it names the room that
// opens it ("Clear Room 3 to open it") for a few seconds.
// Depends on RefusalCue, SoundManager and the engine UI. Main thread only.
#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/input/PointerHandlers.h"

class LockedRoomCard : public engine::Behaviour, public engine::IPointerClickHandler {
 public:
  static constexpr float kLineSeconds = 2.5f;

  int room = 0;  // the card's room, 1 to 8

  // The line for a locked room: the room before it opens it.
  [[nodiscard]] static std::string LockedLine(int room);

  void OnPointerClick(const engine::PointerEventData& data) override;

 private:
  engine::Routine HideLineLater();
};
