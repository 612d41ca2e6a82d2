/*
 * Moves pictures between the network, the data folder and textures. DownloadPicture checks that
 * the bytes decode and stores them; LoadPNG later reads the file and decodes it again for display.
 * Both start a decode and then poll it from a routine, and report failure by leaving their output
 * empty or unstored.
 */
#include "promo/PromoImages.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/net/WebRequest.h"
#include "platform/storage/DataFolder.h"
#include "platform/render/PictureDecoding.h"

namespace PromoImages {

engine::Routine LoadPNG(std::filesystem::path filePath, std::optional<engine::Texture>& texture) {
  // Emptied first, so that every early exit below leaves none and not the caller's previous
  // texture.
  texture.reset();
  std::error_code error;
  // The error_code form does not throw; a missing file ends here without a log line.
  if (filePath.empty() || !std::filesystem::is_regular_file(filePath, error)) co_return;
  // A cached file was capped when it was downloaded; a bigger one is not ours.
  const auto size = std::filesystem::file_size(filePath, error);
  const std::string name = filePath.filename().string();
  if (error || size > engine::WebDownloads::kPictureBytes) {
    engine::Debug::LogWarning("Promo: ignoring the picture " + filePath.string() + " (unreadable or too large)");
    co_return;
  }
  std::ifstream in(filePath, std::ios::binary);
  const auto decoding = engine::PictureDecoding::Start({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
  // The local decoding keeps the polled object alive while the routine is suspended.
  co_await engine::WaitUntil{[done = decoding.get()] { return done->isDone(); }};
  if (!decoding->refusal().empty()) {
    engine::Debug::LogWarning("Promo: the cached picture " + name + " " + decoding->refusal() + "; it is not shown");
    co_return;
  }
  texture = engine::Textures::FromDecoded("promo:" + name, decoding->picture());
}

engine::Sprite SpriteFromTex2d(const std::optional<engine::Texture>& texture) {
  return texture ? engine::Textures::SpriteOf(*texture) : engine::Sprite{};
}

// The texts are taken by value because the routine still needs them after its waits, when the
// caller's own may have gone.
engine::Routine DownloadPicture(std::string url, std::string fileName, std::string tag, PictureDownload& result) {
  result = {};
  const auto request = engine::WebDownloads::Get(url, engine::WebDownloads::kPictureBytes);
  co_await engine::WaitUntil{[done = request.get()] { return done->isDone(); }};
  if (!request->error().empty()) {
    result.failure = tag + ": WWW error: " + request->error();
    co_return;
  }
  const auto decoding = engine::PictureDecoding::Start(request->bytes());
  co_await engine::WaitUntil{[done = decoding.get()] { return done->isDone(); }};
  if (!decoding->refusal().empty()) {
    // The file is not named, so that a list whose pictures all fail alike
    // can say so once.
    result.failure = tag + ": the downloaded picture " + decoding->refusal() + "; " +
                     (engine::DataFolder::Exists(fileName) ? "the cached one stays as it was" : "nothing is cached");
    co_return;
  }
  // The downloaded bytes are stored as they came, not re-encoded. If the write fails, stored is
  // false and failure stays empty, which is why updateUI tests for an empty reason before logging
  // it.
  result.stored = engine::DataFolder::WriteFile(fileName, request->bytes());  // logs when it cannot
}

}  // namespace PromoImages
