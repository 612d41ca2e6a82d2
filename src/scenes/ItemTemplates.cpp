#include "scenes/ItemTemplates.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "room/Item.h"
#include "state/ItemNames.h"
#include "state/ItemsData.h"

using engine::GameObject;

namespace {

// The room number follows directly, without a slash between.
constexpr const char* kPrefix = "Items/Room";
constexpr int kHaloOrder = 0;  // the chandelier's light glows behind it
constexpr float kHaloScale = 1.4f;

// The art manifest's per-room pictures: items whose catalogue turns them
// differently in that room, so their picture is drawn for it, and the
// bathroom's sponge, blue so that it never passes for the sponge tool.
struct RoomArt {
  int room;
  const char* name;
};
constexpr RoomArt kRoomArt[] = {{1, "Drawer"}, {2, "Sponge"}, {3, "Door_A"}, {4, "Picture1"}};

bool IsPlainName(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  // Slashes, dots and spaces are refused, so the name stays a single path part. The cast is needed
  // because isalnum is undefined for negative char values.
  for (const char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

engine::SpriteRenderer* AddPicture(GameObject* object, const std::string& art, int order, float units) {
  auto* renderer = object->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = engine::Sprite::FromArt(art, units);
  renderer->SetSortingLayerName("Default");
  renderer->sortingOrder = order;
  return renderer;
}

// The room's catalogue when it is the one being played; templates are built
// while the room sets up, after it made its catalogue active.
const ItemDictionary* CatalogueOf(int room) {
  ItemDictionary* const rooms[] = {&ItemsData::Room1, &ItemsData::Room2, &ItemsData::Room3, &ItemsData::Room4,
                                   &ItemsData::Room5, &ItemsData::Room6, &ItemsData::Room7, &ItemsData::Room8};
  // The range is tested first, so rooms[room - 1] is not read for a bad number. The addresses are
  // compared, not the contents.
  if (room < 1 || room > 8 || ItemsData::ActiveRoom != rooms[room - 1]) return nullptr;
  return ItemsData::ActiveRoom;
}

// An entry draws this art as its item, its tidy version or one of its alternatives.
bool Draws(const std::string& key, const ItemData& record, const std::string& name) {
  // Names must match in full, so "Picture1" does not match an entry for "Picture10".
  const std::string item = ItemNameFromKey(key);
  if (item == name || TidyName(item) == name) return true;
  for (const std::string& alternative : SplitDroppingEmpty(record.PREFAB2))
    if (alternative == name) return true;
  return false;
}

}  // namespace

// Finds the size at which the art stays at least kMinItemBox across, even in the catalogue entry
// that shrinks it most. Enlarging the template once covers the entries that share the art.
float ItemTemplates::PictureUnits(int room, const std::string& name) {
  const ItemDictionary* catalogue = CatalogueOf(room);
  float smallest = 0;  // the smallest catalogue scale the art is drawn at
  if (catalogue) {
    for (const auto& [key, record] : *catalogue) {
      if (!Draws(key, record, name)) continue;
      // The narrower axis decides, since that is the side that gets too small first.
      const float scale = std::min(record.SCALE.x, record.SCALE.y);
      // Here 0 means that nothing has been found yet. Scales of zero or less are skipped, as they
      // would spoil the division below.
      if (scale > 0 && (smallest == 0 || scale < smallest)) smallest = scale;
    }
  }
  const float box = smallest * engine::Sprite::kItemUnits;
  // A box of 0 means that the room is not active or no entry draws the art, and the standard size
  // is used.
  if (box <= 0 || box >= kMinItemBox) return engine::Sprite::kItemUnits;
  // If the smallest box is half of kMinItemBox, the units double, and that entry is then drawn at
  // exactly kMinItemBox.
  return engine::Sprite::kItemUnits * kMinItemBox / box;
}

void ItemTemplates::Register() { engine::Resources::RegisterTemplatePrefix(kPrefix, &ItemTemplates::Build); }

// Room 1 with "Drawer" gives "Room1/Drawer", while room 2 gives plain "Drawer".
std::string ItemTemplates::ArtName(int room, const std::string& name) {
  for (const RoomArt& art : kRoomArt)
    if (art.room == room && name == art.name) return "Room" + std::to_string(room) + "/" + name;
  return name;
}

std::optional<ItemTemplates::Path> ItemTemplates::ParsePath(const std::string& path) {
  const std::string prefix = kPrefix;
  // rfind with position 0 tests only the start of the path, so the prefix further along does not
  // count.
  if (path.rfind(prefix, 0) != 0) return std::nullopt;
  const size_t slash = path.find('/', prefix.size());
  if (slash == std::string::npos) return std::nullopt;
  Path parsed;
  const char* first = path.data() + prefix.size();
  const char* last = path.data() + slash;
  const auto [end, ec] = std::from_chars(first, last, parsed.room);
  // The digits must fill the whole stretch up to the slash: "Room3a" stops early, "Room" has no
  // number, and "Room12" is out of range.
  if (ec != std::errc() || end != last || parsed.room < 1 || parsed.room > 8) return std::nullopt;
  // Everything after the first slash is the name, so an empty name or a second slash fails the
  // check below.
  parsed.name = path.substr(slash + 1);
  if (!IsPlainName(parsed.name)) return std::nullopt;
  return parsed;
}

engine::GameObject* ItemTemplates::Build(const std::string& path) {
  const std::optional<Path> parsed = ParsePath(path);
  if (!parsed) {
    engine::Debug::LogError("ItemTemplates: \"" + path + "\" is not Items/Room<1-8>/<name>");
    return nullptr;
  }
  GameObject* item = GameObject::Create(parsed->name);
  // Looked up by the plain name, as the catalogue knows it, and not by the room's art name. The
  // collider takes the same units, so the touch area grows with the picture.
  const float units = PictureUnits(parsed->room, parsed->name);
  AddPicture(item, ArtName(parsed->room, parsed->name), kItemOrder, units);
  auto* collider = item->AddComponent<engine::BoxCollider2D>();
  collider->size = {units, units};
  item->AddComponent<Item>();
  if (parsed->name == "Chandelier") {
    // The halo is a child, so it moves and scales with the item. It has no collider or Item of its
    // own, which leaves the parent as the part that reacts.
    GameObject* halo = GameObject::Create("Chandelier", item->transform());
    halo->transform()->SetLocalScale({kHaloScale, kHaloScale, 1});
    AddPicture(halo, "Glow", kHaloOrder, units);
  }
  return item;
}
