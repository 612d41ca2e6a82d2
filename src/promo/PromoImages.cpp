/*
 * Moves promotion pictures from the network to the data folder and from there to sprites.
 * DownloadPicture checks the bytes with IsShowable before it writes them; later LoadPNG reads the
 * file back and SpriteFromTex2d wraps the result, passing "none" along as an empty sprite.
 */
#include "promo/PromoImages.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/net/WebRequest.h"
#include "platform/storage/DataFolder.h"
#include "platform/render/PictureHeader.h"

namespace PromoImages {

std::optional<engine::Texture> LoadPNG(const std::filesystem::path& filePath) {
  std::error_code error;
  // The error_code overloads report failure without throwing, so a file that vanishes or cannot be
  // examined ends as none.
  if (filePath.empty() || !std::filesystem::is_regular_file(filePath, error)) return std::nullopt;
  // A cached file was capped when it was downloaded; a bigger one is not ours.
  const auto size = std::filesystem::file_size(filePath, error);
  // The size is tested before reading, so an oversized file is never pulled into memory.
  if (error || size > engine::WebDownloads::kPictureBytes) {
    engine::Debug::LogWarning("Promo: ignoring the picture " + filePath.string() + " (unreadable or too large)");
    return std::nullopt;
  }
  std::ifstream in(filePath, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return engine::Textures::Decode("promo:" + filePath.filename().string(), bytes);
}

engine::Sprite SpriteFromTex2d(const std::optional<engine::Texture>& texture) {
  return texture ? engine::Textures::SpriteOf(*texture) : engine::Sprite{};
}

bool IsShowable(std::string_view bytes, const std::string& tag) {
  // Only the dimensions are read here; the pixels are not decoded until LoadPNG.
  const std::optional<engine::PixelSize> size = engine::ReadPictureSize(bytes);
  if (!size) {
    engine::Debug::LogError(tag + ": the downloaded picture is not a PNG or JPEG");
    return false;
  }
  // A side exactly at the limit passes; one pixel more on either side is refused.
  if (size->width > engine::Textures::kMaxSide || size->height > engine::Textures::kMaxSide) {
    engine::Debug::LogError(tag + ": the downloaded picture is " + std::to_string(size->width) + " x " +
                            std::to_string(size->height) + " pixels, larger than " +
                            std::to_string(engine::Textures::kMaxSide) + " x " +
                            std::to_string(engine::Textures::kMaxSide));
    return false;
  }
  return true;
}

// The strings are taken by value because they are used after the wait. stored is a reference, so
// the caller must keep its variable alive until the routine ends.
engine::Routine DownloadPicture(std::string url, std::string fileName, std::string tag, bool& stored) {
  // Cleared first, so the early exits below all report failure.
  stored = false;
  const auto request = engine::WebDownloads::Get(url, engine::WebDownloads::kPictureBytes);
  co_await engine::WaitUntil{[done = request.get()] { return done->isDone(); }};
  if (!request->error().empty()) {
    engine::Debug::LogError(tag + ": WWW error: " + request->error());
    co_return;
  }
  if (!IsShowable(request->bytes(), tag)) co_return;
  // Written last, so a failed or refused download leaves an earlier cached file untouched; a
  // failed write also reports false.
  stored = engine::DataFolder::WriteFile(fileName, request->bytes());
}

}  // namespace PromoImages
