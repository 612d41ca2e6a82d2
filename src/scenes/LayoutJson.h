// LayoutJson: a strict reader for the small JSON files of the room layouts
// (objects, arrays, numbers, strings, true, false, null). It keeps object
// members in file order and refuses trailing garbage, so a broken layout is
// reported with the place it went wrong instead of being half read.
// Depends on nothing. Limits: \u escapes outside ASCII are refused (layout
// names are ASCII); nesting deeper than 32 levels is refused.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct LayoutJson {
  enum class Kind { Null, Bool, Number, String, Array, Object };

  Kind kind = Kind::Null;
  bool boolean = false;
  double number = 0;
  std::string text;
  std::vector<LayoutJson> items;                            // Array
  std::vector<std::pair<std::string, LayoutJson>> members;  // Object, in file order

  [[nodiscard]] const LayoutJson* Member(std::string_view key) const;  // nullptr when absent or not an object

  // The parsed value, or nullopt with `error` saying what and where.
  [[nodiscard]] static std::optional<LayoutJson> Parse(std::string_view text, std::string& error);
};
