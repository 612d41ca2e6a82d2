#include "scenes/ItemTemplates.h"

#include <cctype>
#include <charconv>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "room/Item.h"

using engine::GameObject;

namespace {

constexpr const char* kPrefix = "Items/Room";
constexpr int kHaloOrder = 0;  // the chandelier's light glows behind it
constexpr float kHaloScale = 1.4f;

// The art manifest's per-room pictures: items whose catalogue turns them
// differently in that room, so their picture is drawn for it.
struct RoomArt {
  int room;
  const char* name;
};
constexpr RoomArt kRoomArt[] = {{1, "Drawer"}, {3, "Door_A"}, {4, "Picture1"}};

bool IsPlainName(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  for (const char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

engine::SpriteRenderer* AddPicture(GameObject* object, const std::string& art, int order) {
  auto* renderer = object->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = engine::Sprite::FromArt(art, engine::Sprite::kItemUnits);
  renderer->SetSortingLayerName("Default");
  renderer->sortingOrder = order;
  return renderer;
}

}  // namespace

void ItemTemplates::Register() { engine::Resources::RegisterTemplatePrefix(kPrefix, &ItemTemplates::Build); }

std::string ItemTemplates::ArtName(int room, const std::string& name) {
  for (const RoomArt& art : kRoomArt)
    if (art.room == room && name == art.name) return "Room" + std::to_string(room) + "/" + name;
  return name;
}

std::optional<ItemTemplates::Path> ItemTemplates::ParsePath(const std::string& path) {
  const std::string prefix = kPrefix;
  if (path.rfind(prefix, 0) != 0) return std::nullopt;
  const size_t slash = path.find('/', prefix.size());
  if (slash == std::string::npos) return std::nullopt;
  Path parsed;
  const char* first = path.data() + prefix.size();
  const char* last = path.data() + slash;
  const auto [end, ec] = std::from_chars(first, last, parsed.room);
  if (ec != std::errc() || end != last || parsed.room < 1 || parsed.room > 8) return std::nullopt;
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
  AddPicture(item, ArtName(parsed->room, parsed->name), kItemOrder);
  auto* collider = item->AddComponent<engine::BoxCollider2D>();
  collider->size = {engine::Sprite::kItemUnits, engine::Sprite::kItemUnits};
  item->AddComponent<Item>();
  if (parsed->name == "Chandelier") {
    GameObject* halo = GameObject::Create("Chandelier", item->transform());
    halo->transform()->SetLocalScale({kHaloScale, kHaloScale, 1});
    AddPicture(halo, "Glow", kHaloOrder);
  }
  return item;
}
