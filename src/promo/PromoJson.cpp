#include "promo/PromoJson.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sstream>

#include "platform/core/Log.h"

namespace PromoJson {

void AppItem::Print() const {
  engine::Debug::Log("Title: " + AppTitle + ", icon url: " + IconUrl + ", id: " + Id);
}

std::string TextOf(const engine::JsonNode& node) {
  if (node.IsString()) return node.AsString();
  if (node.IsBool()) return node.AsBool() ? "true" : "false";
  if (node.IsInteger()) return std::to_string(node.AsInt());
  if (node.IsNumber()) {
    std::ostringstream out;
    out << node.AsFloat();
    return out.str();
  }
  return "";
}

std::optional<int> IntOf(const std::string& text) {
  // strtol would skip any leading white space ("\r40" read as 40); a number
  // starts with its sign or first digit.
  if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])) != 0) return std::nullopt;
  errno = 0;
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (errno != 0 || end != text.c_str() + text.size() || value < INT_MIN || value > INT_MAX) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace PromoJson
