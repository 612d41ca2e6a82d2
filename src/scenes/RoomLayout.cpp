/*
 * Turns a room's JSON file into a checked RoomLayout and maps its picture points to the canvas.
 * Load finds the file and Parse takes text, but both hand the parsed document to Read, so the same
 * rules hold for either. Faults in the room number, picture or size refuse the whole layout, while
 * a bad anchor or bin costs only itself. The folder is shared state, set by SetFolder or searched
 * for once on first use.
 */
#include "scenes/RoomLayout.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "platform/core/Log.h"
#include "platform/json/Json.h"

using engine::Debug;
using engine::Json;
using engine::JsonNode;
using engine::JsonParseResult;
using engine::Vector2;

namespace {

std::filesystem::path& FolderSlot() {
  static std::filesystem::path folder;
  return folder;
}
// Kept apart from the path because an empty path is a valid answer, "none found"; testing the path
// alone would repeat the search on every call.
bool& FolderKnown() {
  static bool known = false;
  return known;
}

// Takes the first candidate that holds room1.json, so a layouts folder without that file does not
// end the search. If the program's own path cannot be read, the working directory stands in for
// it.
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
  // The length test comes first, so name[1] exists when it is read. "A0" and "A07" are refused;
  // with the five-character limit below, "A9999" is the highest A name.
  if (name.size() < 2 || (name[0] != 'A' && name[0] != 'E') || name[1] == '0') return false;
  for (size_t i = 1; i < name.size(); ++i)
    if (name[i] < '0' || name[i] > '9') return false;
  return name.size() <= 5;
}

std::optional<Vector2> Pair(const JsonNode& value) {
  if (!value.IsArray() || value.size() != 2 || !value.at(0).IsNumber() || !value.at(1).IsNumber()) return std::nullopt;
  // A number too big for a float becomes NaN, which every range check below refuses.
  constexpr float kNone = std::numeric_limits<float>::quiet_NaN();
  return Vector2{value.at(0).AsFloat(kNone), value.at(1).AsFloat(kNone)};
}

// Points on the edges count as inside. A NaN coordinate fails its comparison and is refused.
bool Inside(Vector2 p, Vector2 size) { return p.x >= 0 && p.y >= 0 && p.x <= size.x && p.y <= size.y; }

bool IsPlainArtName(const std::string& name) {
  if (name.empty() || name.size() > 100) return false;
  // The cast matters: isalnum is undefined for a negative char, which a non-ASCII byte can be.
  for (const char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
  return true;
}

// The layout a parsed document describes; nullopt and `error` when it cannot be used.
std::optional<RoomLayout> Read(const JsonNode& doc, int room, std::string& error) {
  if (!doc.IsObject()) {
    error = "the layout is not a JSON object";
    return std::nullopt;
  }
  RoomLayout layout;
  const JsonNode number = doc["room"];
  if (!number.IsInteger() || number.AsInt() != room) {
    error = "\"room\" is not " + std::to_string(room);
    return std::nullopt;
  }
  layout.room = room;
  const JsonNode picture = doc["picture"];
  if (!picture.IsString() || !IsPlainArtName(picture.AsString())) {
    error = "\"picture\" is not a plain art name";
    return std::nullopt;
  }
  layout.picture = picture.AsString();
  const std::optional<Vector2> size = Pair(doc["size"]);
  // Written as !(x > 0) rather than x <= 0 so that NaN is refused as well.
  if (!size || !(size->x > 0) || !(size->y > 0) || size->x > 8192 || size->y > 8192) {
    error = "\"size\" is not [width, height] in pixels";
    return std::nullopt;
  }
  layout.size = *size;
  const JsonNode anchors = doc["anchors"];
  if (!anchors.IsObject()) {
    error = "\"anchors\" is not an object";
    return std::nullopt;
  }
  if (anchors.size() > RoomLayout::kMaxAnchors)
    Debug::LogWarning("RoomLayout: room " + std::to_string(room) + " lists " + std::to_string(anchors.size()) +
                      " anchors; only the first " + std::to_string(RoomLayout::kMaxAnchors) + " are read");
  // The reader keeps the first of a repeated name, so every name here is new.
  const std::vector<std::string> names = anchors.keys();
  // The limit counts entries looked at, not kept: with 300 listed and 10 bad among the first 256,
  // 246 remain. names[i] and at(i) must follow the same order.
  for (size_t i = 0; i < std::min(names.size(), RoomLayout::kMaxAnchors); ++i) {
    const std::string& name = names[i];
    const std::optional<Vector2> point = Pair(anchors.at(i));
    if (!IsAnchorName(name) || !point || !Inside(*point, layout.size)) {
      Debug::LogWarning("RoomLayout: room " + std::to_string(room) + " anchor \"" + name +
                        "\" left out: not a new A<n>/E<n> name with a point on the picture");
      continue;
    }
    layout.anchors.emplace_back(name, *point);
  }
  if (layout.anchors.empty()) {
    error = "no anchor can be used, so nothing could be placed";
    return std::nullopt;
  }
  // A refused bin leaves layout.bin empty, the same as a file without one, and BuildTools then
  // pins the bin to the corner.
  if (doc.Has("bin")) {
    const std::optional<Vector2> point = Pair(doc["bin"]);
    if (point && Inside(*point, layout.size)) layout.bin = point;
    else Debug::LogWarning("RoomLayout: room " + std::to_string(room) + " \"bin\" is not a point on the picture; "
                           "the bin stands at the bottom right");
  }
  return layout;
}

}  // namespace

// For a 1280 x 840 picture and yOffset 10, the corner (0, 0) gives (-640, 430) and the centre
// (640, 420) gives (0, 10).
Vector2 RoomLayout::CanvasPoint(Vector2 p, float yOffset) const {
  return {p.x - size.x * 0.5f, size.y * 0.5f - p.y + yOffset};
}

// The pointer leads into anchors, so it holds only while this layout lives and its list is
// unchanged.
const Vector2* RoomLayout::Anchor(std::string_view name) const {
  for (const auto& [anchor, point] : anchors)
    if (anchor == name) return &point;
  return nullptr;
}

std::optional<RoomLayout> RoomLayout::Parse(std::string_view text, int room, std::string& error) {
  const JsonParseResult doc = Json::Parse(text);
  if (!doc.ok) {
    error = doc.error;
    return std::nullopt;
  }
  return Read(doc.root, room, error);
}

std::optional<RoomLayout> RoomLayout::Load(int room) {
  const std::filesystem::path file = Folder() / ("room" + std::to_string(room) + ".json");
  std::error_code ec;
  // With no folder the path would be a bare "room3.json", looked up in the working directory; the
  // empty test prevents that.
  if (Folder().empty() || !std::filesystem::exists(file, ec)) {
    Debug::LogError("RoomLayout: no layout for room " + std::to_string(room) + " (" + file.string() + ")");
    return std::nullopt;
  }
  const JsonParseResult doc = Json::ParseFile(file);
  // Starts as the parser's message; when parsing succeeds, Read replaces it with its own reason on
  // failure.
  std::string error = doc.error;
  std::optional<RoomLayout> layout = doc.ok ? Read(doc.root, room, error) : std::nullopt;
  if (!layout) Debug::LogError("RoomLayout: " + file.string() + " cannot be used: " + error);
  return layout;
}

// Called before the first Folder(), this skips the search altogether. Layouts already loaded keep
// their data.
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
          programFolder / ".." / "share" / "sparkle-rooms" / "layouts",
          programFolder / ".." / "share" / "games" / "sparkle-rooms" / "layouts"};
}
