// ItemFromCatalogue: what a catalogue entry says about an item, applied to
// it (its action, its turns, its end scale, its name and how it ties to
// other items), and the untying of items from pieces the room could not
// place, so that what was placed can still all be done. Plain functions over
// Item fields; where an item goes in the room is RoomScene's business.
#pragma once
#include <string>
#include <vector>

#include "state/ItemsData.h"

class Item;

// The turn at the end place: END_ROT, or START_ROT where END_ROT is the -999 sentinel.
[[nodiscard]] float EndRotation(const ItemData& record);

// Copies the entry's values into item and names its object name.
void ApplyCatalogueEntry(const ItemData& record, const std::string& name, Item& item);

// leftOut: names of items the room could not place. An item whose holder was
// left out goes to its place on its own; a holder stops waiting for a left-out
// piece that no placed item can bring. Each change is logged.
void ForgetLeftOutPieces(const std::vector<Item*>& placed, const std::vector<std::string>& leftOut);
