// RoomChoice: the room the next "Room" scene builds, chosen by the map and
// the game's start and read by the room controller, whose
// RoomScene::selectedRoom refers to this same field. It lives here, below
// the front end and the room, so the map can choose a room without
// depending on the room. Whoever prepares a room ahead of its first frame
// (its art) listens through `foreseen`: it hears of a room as soon as it is
// known to come next, while the screen before it is still showing.
#pragma once
#include <functional>

struct RoomChoice {
  static inline int selectedRoom = 1;  // 1 to 8
  static inline std::function<void(int room)> foreseen;  // empty: nobody prepares rooms ahead

  static void Choose(int room) {
    selectedRoom = room;
    Foresee(room);
  }
  static void Foresee(int room) {  // room comes next, though selectedRoom may still be the one shown
    if (foreseen) foreseen(room);
  }
};
