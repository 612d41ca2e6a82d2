// NameRegistry: see the header.
#include "platform/core/NameRegistry.h"

#include <algorithm>

namespace engine {

// Looks the name up before checking the cap, so a known name keeps its number even when the
// registry is full. The constructor's name holds 0, so the first new one gets 1.
int NameRegistry::Define(const std::string& name, std::size_t cap) {
  const int existing = Find(name);
  if (existing >= 0) return existing;
  if (names_.size() >= cap) return -1;
  names_.push_back(name);
  return static_cast<int>(names_.size()) - 1;
}

int NameRegistry::Find(const std::string& name) const {
  const auto found = std::find(names_.begin(), names_.end(), name);
  return found == names_.end() ? -1 : static_cast<int>(found - names_.begin());
}

std::string NameRegistry::NameAt(int number) const {
  // The sign is tested before the cast, so Find's -1 yields "".
  return number >= 0 && static_cast<std::size_t>(number) < names_.size() ? names_[static_cast<std::size_t>(number)]
                                                                         : "";
}

}  // namespace engine
