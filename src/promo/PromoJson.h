// PromoJson: descriptor values read as text, the way both promotion
// descriptors are written: a JSON string as it stands, a literal or a
// number in its JSON spelling ("true", "3"), anything else (absent, null,
// object, array) as "". One promoted app is listed alike in both.
#pragma once
#include <optional>
#include <string>

#include "platform/json/Json.h"

namespace PromoJson {

struct AppItem {
  std::string AppTitle;
  std::string IconUrl;
  std::string Id;
  void Print() const;  // a diagnostic; nothing calls it
};

[[nodiscard]] std::string TextOf(const engine::JsonNode& node);
// A whole decimal number (optional sign) that fits an int; none otherwise.
[[nodiscard]] std::optional<int> IntOf(const std::string& text);

}  // namespace PromoJson
