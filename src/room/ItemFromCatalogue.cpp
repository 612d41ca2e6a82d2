// ItemFromCatalogue: see the header. Depends on Item's fields, the catalogue
// record and its naming rules, and the log.
#include "room/ItemFromCatalogue.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "room/Item.h"
#include "state/ItemNames.h"

namespace {

// A name as a holder's list writes it: the piece's own name or its tidy one.
bool Names(const std::string& listed, const std::string& itemName) {
  // The order matters: itemName is the plain object name, and only it is passed through TidyName,
  // so a listed tidy name matches its plain piece but not the reverse.
  return listed == itemName || listed == TidyName(itemName);
}

bool AnyNamed(const std::vector<std::string>& itemNames, const std::string& listed) {
  return std::any_of(itemNames.begin(), itemNames.end(), [&](const std::string& n) { return Names(listed, n); });
}

}  // namespace

float EndRotation(const ItemData& record) {
  // Zero is a real angle here: START_ROT 15 with END_ROT 0 ends at 0, while the sentinel ends at
  // 15.
  return record.END_ROT == ItemData::kSameAsStart ? static_cast<float>(record.START_ROT) : record.END_ROT;
}

void ApplyCatalogueEntry(const ItemData& record, const std::string& name, Item& item) {
  item.itemActionType = record.ACTION;
  item.startRotation = static_cast<float>(record.START_ROT);
  item.endRotation = EndRotation(record);
  item.endScaleFactor = record.END_SCALE_FACTOR;
  // ForgetLeftOutPieces and the holder lookup go by this object name, so entries must be applied
  // before either runs.
  item.gameObject()->name = name;
  item.itemHolder = record.ITEM_HOLDER;
  item.destroyWithItemHolder = record.DESTROY_WITH_I_H;
  item.DepnedentItemsList = record.ITEMS_LIST;
}

void ForgetLeftOutPieces(const std::vector<Item*>& placed, const std::vector<std::string>& leftOut) {
  if (leftOut.empty()) return;
  std::vector<std::string> placedNames;
  for (const Item* item : placed) placedNames.push_back(item->gameObject()->name);

  for (Item* item : placed) {
    const std::string& name = item->gameObject()->name;
    // DropOnAnchor refuses the end anchor while a named holder can't be found, so keeping the name
    // would make this item's task impossible there.
    if (!item->itemHolder.empty() && std::find(leftOut.begin(), leftOut.end(), item->itemHolder) != leftOut.end()) {
      engine::Debug::LogWarning("RoomScene: " + name + " goes to its place on its own: its holder " +
                                item->itemHolder + " was left out");
      item->itemHolder.clear();
      item->destroyWithItemHolder = false;
    }
    std::string kept;
    bool dropped = false;
    for (const std::string& listed : SplitDroppingEmpty(item->DepnedentItemsList)) {
      // With duplicates, one left out and one placed, the name stays, since the placed one can
      // still be brought.
      if (AnyNamed(leftOut, listed) && !AnyNamed(placedNames, listed)) {
        engine::Debug::LogWarning("RoomScene: " + name + " no longer waits for " + listed + ": it was left out");
        dropped = true;
        continue;
      }
      // Rejoins without a leading separator: "a;b;c" with b dropped becomes "a;c".
      kept += (kept.empty() ? "" : ";") + listed;
    }
    // An untouched list keeps its exact text; one that lost every name becomes empty.
    if (dropped) item->DepnedentItemsList = kept;
  }
}
