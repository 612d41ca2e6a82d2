#include "scenes/RoomLayout.h"

#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "scenes/LayoutJson.h"

using engine::Debug;
using engine::Vector2;

namespace {

std::filesystem::path& FolderSlot() {
  static std::filesystem::path folder;
  return folder;
}
bool& FolderKnown() {
  static bool known = false;
  return known;
}

std::filesystem::path FindFolder() {
  std::error_code ec;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  const std::filesystem::path programFolder = ec ? std::filesystem::current_path(ec) : program.parent_path();
  for (const auto& candidate : RoomLayout::FolderCandidates(programFolder))
    if (std::filesystem::is_regular_file(candidate / "room1.json", ec)) return candidate.lexically_normal();
  return {};
}

// "A12" or "E3": a letter and a positive number without leading zeros.
bool IsAnchorName(std::string_view name) {
  if (name.size() < 2 || (name[0] != 'A' && name[0] != 'E') || name[1] == '0') return false;
  for (size_t i = 1; i < name.size(); ++i)
    if (name[i] < '0' || name[i] > '9') return false;
  return name.size() <= 5;
}

std::optional<Vector2> Pair(const LayoutJson* value) {
  if (!value || value->kind != LayoutJson::Kind::Array || value->items.size() != 2) return std::nullopt;
  for (const LayoutJson& item : value->items)
    if (item.kind != LayoutJson::Kind::Number) return std::nullopt;
  return Vector2{static_cast<float>(value->items[0].number), static_cast<float>(value->items[1].number)};
}

bool Inside(Vector2 p, Vector2 size) { return p.x >= 0 && p.y >= 0 && p.x <= size.x && p.y <= size.y; }

bool IsPlainArtName(const std::string& name) {
  if (name.empty() || name.size() > 100) return false;
  for (const char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
  return true;
}

}  // namespace

Vector2 RoomLayout::CanvasPoint(Vector2 p, float yOffset) const {
  return {p.x - size.x * 0.5f, size.y * 0.5f - p.y + yOffset};
}

const Vector2* RoomLayout::Anchor(std::string_view name) const {
  for (const auto& [anchor, point] : anchors)
    if (anchor == name) return &point;
  return nullptr;
}

std::optional<RoomLayout> RoomLayout::Parse(std::string_view text, int room, std::string& error) {
  const std::optional<LayoutJson> doc = LayoutJson::Parse(text, error);
  if (!doc) return std::nullopt;
  if (doc->kind != LayoutJson::Kind::Object) {
    error = "the layout is not a JSON object";
    return std::nullopt;
  }
  RoomLayout layout;
  const LayoutJson* number = doc->Member("room");
  if (!number || number->kind != LayoutJson::Kind::Number || number->number != room) {
    error = "\"room\" is not " + std::to_string(room);
    return std::nullopt;
  }
  layout.room = room;
  const LayoutJson* picture = doc->Member("picture");
  if (!picture || picture->kind != LayoutJson::Kind::String || !IsPlainArtName(picture->text)) {
    error = "\"picture\" is not a plain art name";
    return std::nullopt;
  }
  layout.picture = picture->text;
  const std::optional<Vector2> size = Pair(doc->Member("size"));
  if (!size || !(size->x > 0) || !(size->y > 0) || size->x > 8192 || size->y > 8192) {
    error = "\"size\" is not [width, height] in pixels";
    return std::nullopt;
  }
  layout.size = *size;
  const LayoutJson* anchors = doc->Member("anchors");
  if (!anchors || anchors->kind != LayoutJson::Kind::Object) {
    error = "\"anchors\" is not an object";
    return std::nullopt;
  }
  for (const auto& [name, value] : anchors->members) {
    const std::optional<Vector2> point = Pair(&value);
    if (!IsAnchorName(name) || !point || !Inside(*point, layout.size) || layout.Anchor(name)) {
      Debug::LogWarning("RoomLayout: room " + std::to_string(room) + " anchor \"" + name +
                        "\" left out: not a new A<n>/E<n> name with a point on the picture");
      continue;
    }
    layout.anchors.emplace_back(name, *point);
  }
  if (const LayoutJson* bin = doc->Member("bin")) {
    const std::optional<Vector2> point = Pair(bin);
    if (point && Inside(*point, layout.size)) layout.bin = point;
    else Debug::LogWarning("RoomLayout: room " + std::to_string(room) + " \"bin\" is not a point on the picture; "
                           "the bin stands at the bottom right");
  }
  return layout;
}

std::optional<RoomLayout> RoomLayout::Load(int room) {
  const std::filesystem::path file = Folder() / ("room" + std::to_string(room) + ".json");
  std::ifstream in(file);
  if (Folder().empty() || !in) {
    Debug::LogError("RoomLayout: no layout for room " + std::to_string(room) + " (" + file.string() + ")");
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::string error;
  std::optional<RoomLayout> layout = Parse(text.str(), room, error);
  if (!layout) Debug::LogError("RoomLayout: " + file.string() + " cannot be used: " + error);
  return layout;
}

void RoomLayout::SetFolder(const std::filesystem::path& folder) {
  FolderSlot() = folder;
  FolderKnown() = true;
}

const std::filesystem::path& RoomLayout::Folder() {
  if (!FolderKnown()) SetFolder(FindFolder());
  return FolderSlot();
}

std::vector<std::filesystem::path> RoomLayout::FolderCandidates(const std::filesystem::path& programFolder) {
  return {programFolder / "layouts", programFolder / ".." / "layouts", programFolder / ".." / ".." / "assets" / "layouts",
          programFolder / ".." / "share" / "sparkle-rooms" / "layouts"};
}
