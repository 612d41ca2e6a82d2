// ItemNames: key, tidy-name and list helpers for the catalogue's strings.
#include "state/ItemNames.h"

#include <utility>

std::string ItemNameFromKey(std::string_view key) { return std::string(key.substr(0, key.find('*'))); }

std::string TidyName(std::string_view name) {
  std::string out(name);
  // Left to right without overlap; "_A" -> "_B" keeps the length, so the scan stays aligned.
  for (std::size_t at = out.find("_A"); at != std::string::npos; at = out.find("_A", at + 2)) out[at + 1] = 'B';
  return out;
}

std::vector<std::string> SplitKeepingEmpty(std::string_view list, char separator) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t at = list.find(separator); at != std::string_view::npos; at = list.find(separator, from)) {
    parts.emplace_back(list.substr(from, at - from));
    from = at + 1;
  }
  parts.emplace_back(list.substr(from));
  return parts;
}

std::vector<std::string> SplitDroppingEmpty(std::string_view list, char separator) {
  std::vector<std::string> parts;
  for (std::string& part : SplitKeepingEmpty(list, separator))
    if (!part.empty()) parts.push_back(std::move(part));
  return parts;
}
