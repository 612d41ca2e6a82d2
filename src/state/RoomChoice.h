// RoomChoice: the room the next "Room" scene builds, chosen by the map and
// the game's start and read by the room controller, whose
// RoomScene::selectedRoom refers to this same field. It lives here, below
// the front end and the room, so the map can choose a room without
// depending on the room.
#pragma once

struct RoomChoice {
  static inline int selectedRoom = 1;  // 1 to 8
};
