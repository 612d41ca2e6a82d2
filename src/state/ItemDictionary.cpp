// ItemDictionary: insertion-ordered key lookup for a room's catalogue.
#include "state/ItemDictionary.h"

#include "platform/core/Log.h"

// Appending at the end gives the enumeration order, and the entry holds its own copy, so a table
// may pass a temporary record.
void ItemDictionary::Add(const std::string& key, const ItemData& record) {
  if (Contains(key)) {
    engine::Debug::LogError("ItemDictionary: key \"" + key + "\" added twice; the first entry stays");
    return;
  }
  entries_.emplace_back(key, record);
}

const ItemData* ItemDictionary::Find(const std::string& key) const {
  // Add keeps keys unique, so the first match is the only one.
  for (const Entry& e : entries_)
    if (e.first == key) return &e.second;
  return nullptr;
}
