// NameRegistry: a numbered list of names that only grows, the first fixed
// from the start: a name gets the next number on its first definition and
// keeps it. Layers and SortingLayers number their names this way.
#pragma once
#include <cstddef>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class NameRegistry {
 public:
  explicit NameRegistry(std::string first) : names_{std::move(first)} {}

  // The name's number, added if new; -1 when new and the registry already
  // holds cap names.
  int Define(const std::string& name, std::size_t cap = std::numeric_limits<std::size_t>::max());
  [[nodiscard]] int Find(const std::string& name) const;  // -1 when not defined
  [[nodiscard]] std::string NameAt(int number) const;     // "" when out of range
  [[nodiscard]] const std::vector<std::string>& names() const { return names_; }

 private:
  std::vector<std::string> names_;
};

}  // namespace engine
