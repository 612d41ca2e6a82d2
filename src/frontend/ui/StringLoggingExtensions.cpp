/*
 * Each helper wraps the message as it stands, without escaping it, so calls can be nested and the
 * outermost call supplies the outermost tags.
 */
#include "frontend/ui/StringLoggingExtensions.h"

#include <array>

namespace {

// In the order of the enumeration, so a colour's value indexes its name.
constexpr std::array<const char*, 21> kNames = {
    "aqua", "black", "blue",  "brown", "cyan",  "darkblue", "fuchsia", "green", "grey", "lightblue", "lime",
    "magenta", "maroon", "navy", "olive", "purple", "red", "silver", "teal", "white", "yellow",
};

}  // namespace

std::string StringLoggingExtensions::ColorName(Colors color) {
  // A negative value becomes a huge unsigned index, so the single comparison below catches values
  // beyond either end of the table and gives them white.
  const auto index = static_cast<size_t>(color);
  return index < kNames.size() ? kNames[index] : "white";
}

std::string StringLoggingExtensions::Colored(const std::string& message, Colors color) {
  // Going through the name keeps the tag format in one place, the string overload.
  return Colored(message, ColorName(color));
}

std::string StringLoggingExtensions::Colored(const std::string& message, const std::string& colorCode) {
  return "<color=" + colorCode + ">" + message + "</color>";
}

std::string StringLoggingExtensions::Sized(const std::string& message, int size) {
  return "<size=" + std::to_string(size) + ">" + message + "</size>";
}

std::string StringLoggingExtensions::Bold(const std::string& message) { return "<b>" + message + "</b>"; }

std::string StringLoggingExtensions::Italics(const std::string& message) { return "<i>" + message + "</i>"; }
