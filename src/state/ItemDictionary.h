// ItemDictionary: a room's catalogue, item key -> ItemData, enumerated in the
// order the entries were added (the order the room's table lists them).
// Keys compare as exact, case-sensitive strings. Lookups scan the entries:
// a room has at most a few dozen. Entries sit in a deque, so references to
// records stay valid while later entries are added.
#pragma once
#include <deque>
#include <string>
#include <utility>

#include "state/ItemData.h"

class ItemDictionary {
 public:
  using Entry = std::pair<std::string, ItemData>;  // .first the key, .second the record
  using const_iterator = std::deque<Entry>::const_iterator;

  // Appends an entry; a key already present is refused with a log line and the first record kept.
  void Add(const std::string& key, const ItemData& record);
  [[nodiscard]] bool Contains(const std::string& key) const { return Find(key) != nullptr; }
  [[nodiscard]] const ItemData* Find(const std::string& key) const;  // nullptr when absent

  [[nodiscard]] std::size_t size() const { return entries_.size(); }
  [[nodiscard]] bool empty() const { return entries_.empty(); }
  [[nodiscard]] const_iterator begin() const { return entries_.begin(); }
  [[nodiscard]] const_iterator end() const { return entries_.end(); }

 private:
  std::deque<Entry> entries_;
};
