/*
 * Passes every call to one shared registry, built on first use with "Default" already in it, so
 * definitions work at any point of start-up and ids are positions in its name list.
 */
#include "platform/render/SortingLayers.h"

#include "platform/core/NameRegistry.h"

namespace engine {
namespace {
NameRegistry& Stack() {
  static NameRegistry names("Default");
  return names;
}
}  // namespace

int SortingLayers::Define(const std::string& name) { return Stack().Define(name); }

const std::vector<std::string>& SortingLayers::Names() { return Stack().names(); }

int SortingLayers::NameToID(const std::string& name) { return Stack().Find(name); }

std::string SortingLayers::IDToName(int id) { return Stack().NameAt(id); }

int SortingLayers::Count() { return static_cast<int>(Names().size()); }

}  // namespace engine
