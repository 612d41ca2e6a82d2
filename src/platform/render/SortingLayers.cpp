#include "platform/render/SortingLayers.h"

namespace engine {
namespace {
std::vector<std::string>& Stack() {
  static std::vector<std::string> names{"Default"};
  return names;
}
}  // namespace

int SortingLayers::Define(const std::string& name) {
  const int existing = NameToID(name);
  if (existing >= 0) return existing;
  Stack().push_back(name);
  return Count() - 1;
}

const std::vector<std::string>& SortingLayers::Names() { return Stack(); }

int SortingLayers::NameToID(const std::string& name) {
  const auto& names = Names();
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  return -1;
}

std::string SortingLayers::IDToName(int id) {
  const auto& names = Names();
  return id >= 0 && id < Count() ? names[static_cast<size_t>(id)] : "";
}

int SortingLayers::Count() { return static_cast<int>(Names().size()); }

}  // namespace engine
