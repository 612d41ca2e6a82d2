// ItemsData: picks a room's dictionary and fills it from its table once.
#include "state/ItemsData.h"

#include <string>

#include "platform/core/Log.h"
#include "state/tables/RoomItems.h"

// Constant-initialised, so it points at the spare dictionary before any code runs.
constinit ItemDictionary* ItemsData::ActiveRoom = &ItemsData::noRoom_;

void ItemsData::Init(int room) {
  struct Room {
    ItemDictionary* dictionary;
    void (*fill)(ItemDictionary&);
  };
  static constexpr Room rooms[] = {{&Room1, AddRoom1Items}, {&Room2, AddRoom2Items}, {&Room3, AddRoom3Items},
                                   {&Room4, AddRoom4Items}, {&Room5, AddRoom5Items}, {&Room6, AddRoom6Items},
                                   {&Room7, AddRoom7Items}, {&Room8, AddRoom8Items}};
  if (room < 1 || room > 8) {
    engine::Debug::LogWarning("ItemsData: there is no room " + std::to_string(room) + "; catalogue unchanged");
    return;
  }
  const Room& chosen = rooms[room - 1];
  if (chosen.dictionary->empty()) chosen.fill(*chosen.dictionary);
  ActiveRoom = chosen.dictionary;
}
