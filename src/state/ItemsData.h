// ItemsData: the item catalogues of the eight rooms and the one being played.
// A room's dictionary is filled from its table (tables/Room<N>Items.cpp) the
// first time Init is called for it and never changes afterwards, so
// references into it stay good for the whole run. ActiveRoom points at one
// of Room1..Room8 itself, never a copy; before any valid Init it points at a
// separate empty dictionary. Main thread only.
#pragma once
#include "state/ItemDictionary.h"

class ItemsData {
 public:
  ItemsData() = delete;

  static inline ItemDictionary Room1, Room2, Room3, Room4, Room5, Room6, Room7, Room8;
  static ItemDictionary* ActiveRoom;  // the room being played; read-only for consumers

  // Fills room's dictionary if it is still empty and makes it active; a
  // number outside 1 to 8 changes nothing (and logs).
  static void Init(int room);

 private:
  static inline ItemDictionary noRoom_;
};
