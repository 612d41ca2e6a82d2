/*
 * Turns a colour text into a Color and a cached picture file into a sprite. The picture half adds
 * no decoding of its own: GetPromoSprite hands the fixed path to GetSprite, which waits for
 * LoadPNG and then wraps whatever texture came back, both through PromoImages.
 */
#include "promo/CrossPromo/Utils.h"

#include <cctype>
#include <utility>

#include "platform/storage/DataFolder.h"
#include "promo/PromoImages.h"

namespace Kip::CrossPromo {
namespace {

// Every occurrence, left to right, in one pass: erasing them one by one
// moved the rest of the text each time, and a downloaded colour text of a
// hundred thousand prefixes then held the game for seconds.
void RemoveAll(std::string& text, const std::string& part) {
  std::string kept;
  kept.reserve(text.size());
  // Text joined by a removal is not scanned again: "00xx" leaves "0x", which the digit check then
  // refuses.
  for (size_t at = 0; at < text.size();) {
    if (text.compare(at, part.size(), part) == 0) {
      at += part.size();
    } else {
      kept += text[at++];
    }
  }
  text = std::move(kept);
}

// Reads two characters without a bounds check, so the caller must have at + 1 inside the text.
// "fF" gives 15 * 16 + 15 = 255.
std::optional<int> HexByte(const std::string& text, size_t at) {
  const auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
    return -1;
  };
  const int high = digit(text[at]), low = digit(text[at + 1]);
  if (high < 0 || low < 0) return std::nullopt;
  return high * 16 + low;
}

}  // namespace

std::optional<engine::Color> Utils::HexStrToColor(std::string hex) {
  RemoveAll(hex, "0x");
  RemoveAll(hex, "#");
  if (hex.size() < 6) return std::nullopt;
  const std::optional<int> r = HexByte(hex, 0), g = HexByte(hex, 2), b = HexByte(hex, 4);
  std::optional<int> a = 255;
  // Alpha is read only at exactly eight characters; at any other accepted length it stays 255.
  // "#FF800080" gives red 1, green 128 / 255, blue 0 and alpha 128 / 255.
  if (hex.size() == 8) a = HexByte(hex, 6);
  if (!r || !g || !b || !a) return std::nullopt;
  return engine::Color{*r / 255.0f, *g / 255.0f, *b / 255.0f, *a / 255.0f};
}

std::filesystem::path Utils::GetImagePath() { return engine::DataFolder::Path(kImageFileName); }

engine::Routine Utils::LoadPNG(std::filesystem::path filePath, std::optional<engine::Texture>& texture) {
  return PromoImages::LoadPNG(std::move(filePath), texture);
}

engine::Sprite Utils::SpriteFromTex2d(const std::optional<engine::Texture>& texture) {
  return PromoImages::SpriteFromTex2d(texture);
}

engine::Routine Utils::GetSprite(std::filesystem::path path, engine::Sprite& sprite) {
  // The sprite is assigned even when no texture was loaded, so an old picture does not survive a
  // failed load. The caller's sprite must outlive the routine.
  std::optional<engine::Texture> texture;
  co_await LoadPNG(std::move(path), texture);
  sprite = SpriteFromTex2d(texture);
}

engine::Routine Utils::GetPromoSprite(engine::Sprite& sprite) { return GetSprite(GetImagePath(), sprite); }

}  // namespace Kip::CrossPromo
