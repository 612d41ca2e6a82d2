/*
 * Runs a promotion try as a chain of coroutines: Awake starts the descriptor download,
 * HandleResponse parses it, fetches the picture and loads the sprite, and ShowPopUp fills the
 * widgets before it opens the window. AdShown is static and so shared by all controllers, while
 * trying_ marks the one whose try is in progress. Each way out has to leave both flags right,
 * since they decide whether a later Awake tries again.
 */
#include "promo/CrossPromo/CrossPromoController.h"

#include <cctype>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/net/StoreLink.h"
#include "platform/net/WebRequest.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "promo/CrossPromo/Utils.h"
#include "promo/PromoImages.h"
#include "promo/PromoJson.h"

using engine::Debug;

namespace Kip::CrossPromo {

void CrossPromoController::Awake() {
  if (AdShown || DescriptorUrl.empty()) return;
  StartCoroutine("DownloadJsonDescriptor", DownloadJsonDescriptor());
}

// A scene left mid-try never finishes it; the next scene may try again.
void CrossPromoController::OnDestroy() {
  // Only the controller that is trying gives the flag back; one whose Awake returned early leaves
  // another's try alone.
  if (trying_) AdShown = false;
}

engine::Routine CrossPromoController::DownloadJsonDescriptor() {
  AdShown = true;
  trying_ = true;
  const auto request = engine::WebDownloads::Get(DescriptorUrl, engine::WebDownloads::kDescriptorBytes);
  // The lambda holds a raw pointer; the local request lives in the coroutine's frame and keeps the
  // download alive across the wait.
  co_await engine::WaitUntil{[done = request.get()] { return done->isDone(); }};
  if (!request->error().empty()) {
    AdShown = false;
    // Cleared along with AdShown, so that destroying this controller later cannot reset a flag
    // another controller has set since.
    trying_ = false;
    Debug::LogError("CrossPromo: WWW error: " + request->error());
    co_return;
  }
  if (LogOn) Debug::Log("CrossPromo");
  co_await HandleResponse(request->bytes());
  // From here on OnDestroy leaves AdShown as HandleResponse left it, so a finished try stays
  // finished when its scene goes.
  trying_ = false;
}

// The text is taken by value because a coroutine's parameters must outlast its waits.
engine::Routine CrossPromoController::HandleResponse(std::string responseJson) {
  const std::optional<CrossPromoDescriptor> descriptor = ParseResponse(responseJson);
  if (!descriptor) co_return;  // logged; AdShown stays set for this run
  if (!descriptor->IsEnabled) {
    if (LogOn) Debug::Log("CrossPromo");
    co_return;
  }
  // Filled through a reference while this routine waits, so it has to stay a local of this frame
  // until the download ends.
  PromoImages::PictureDownload picture;
  co_await downloadImage(descriptor->App.IconUrl, picture);
  if (!picture.stored) {
    if (!picture.failure.empty()) Debug::LogError(picture.failure);
    Debug::LogError("CrossPromo");
    AdShown = false;
    co_return;
  }
  engine::Sprite sprite;
  co_await Utils::GetPromoSprite(sprite);
  ShowPopUp(*descriptor, sprite);
}

std::optional<CrossPromoController::CrossPromoDescriptor> CrossPromoController::ParseResponse(
    const std::string& json) {
  const engine::JsonParseResult parsed = engine::Json::Parse(json);
  if (!parsed.ok) {
    Debug::LogError("CrossPromo: descriptor parse error: " + parsed.error);
    return std::nullopt;
  }
  const engine::JsonNode& root = parsed.root;
  if (!root.IsObject()) {
    Debug::LogError("CrossPromo: descriptor parse error: the descriptor is not a JSON object");
    return std::nullopt;
  }
  CrossPromoDescriptor descriptor;
  const std::string enabled = PromoJson::TextOf(root[KEY_ENABLED]);
  // "false" in any letter case is the one non-empty text that switches it off.
  std::string lower = enabled;
  // The cast matters: tolower is undefined for a negative char, which a non-ASCII byte can be.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // "FALSE" and an empty text switch it off; "0" or "no" leaves it on.
  descriptor.IsEnabled = !enabled.empty() && lower != "false";
  descriptor.App = parseItem(root[std::string(KEY_APP_PREFIX) + KEY_ANDROID]);
  const struct {
    const char* key;
    engine::Color CrossPromoDescriptor::*field;
  } colours[] = {{KEY_FRAME_COLOR, &CrossPromoDescriptor::FrameColor},
                 {KEY_NEW_TEXT_COLOR, &CrossPromoDescriptor::NewTextColor},
                 {KEY_PLAY_BTN_COLOR, &CrossPromoDescriptor::PlayBtnColor},
                 {KEY_TEXT_BTN_COLOR, &CrossPromoDescriptor::PlayBtnTextColor}};
  // Colours are checked even when IsEnabled is false, and one that does not parse rejects the
  // whole descriptor.
  for (const auto& colour : colours) {
    const std::string text = PromoJson::TextOf(root[colour.key]);
    const std::optional<engine::Color> value = Utils::HexStrToColor(text);
    if (!value) {
      Debug::LogError(std::string("CrossPromo: descriptor parse error: ") + colour.key + " \"" + text +
                      "\" is not a colour (RRGGBB or RRGGBBAA)");
      return std::nullopt;
    }
    descriptor.*colour.field = *value;
  }
  return descriptor;
}

CrossPromoController::AppItem CrossPromoController::parseItem(const engine::JsonNode& node) {
  return {PromoJson::TextOf(node[KEY_APP_TITLE]), PromoJson::TextOf(node[KEY_IMAGE_URL]),
          PromoJson::TextOf(node[KEY_ID])};
}

// Not a coroutine itself: it hands back the download's routine, so picture must outlive that
// routine, not just this call.
engine::Routine CrossPromoController::downloadImage(std::string url, PromoImages::PictureDownload& picture) {
  return PromoImages::DownloadPicture(std::move(url), Utils::kImageFileName, "CrossPromo", picture);
}

// The link is built now and held by the closure, because the descriptor is gone by the time a
// button is pressed.
std::function<void()> CrossPromoController::getBtnAction(const std::string& id) {
  return [link = engine::StoreLink::kMarketPrefix + id] { engine::StoreLink::Open(link); };
}

// Every widget is optional and skipped when null. The window opens last, so it comes up already
// filled.
void CrossPromoController::ShowPopUp(const CrossPromoDescriptor& descriptor, const engine::Sprite& picture) {
  const std::function<void()> action = getBtnAction(descriptor.App.Id);
  if (PlayBtn != nullptr) PlayBtn->onClick.AddListener(action);
  if (OkBtn != nullptr) OkBtn->onClick.AddListener(action);
  if (PromoImage != nullptr) PromoImage->sprite = picture;
  if (FrameImage != nullptr) FrameImage->color = descriptor.FrameColor;
  if (NewTextImage != nullptr) NewTextImage->color = descriptor.NewTextColor;
  if (PlayBtn != nullptr)
    if (auto* background = PlayBtn->gameObject()->GetComponent<engine::Image>()) background->color = descriptor.PlayBtnColor;
  if (PlayBtnText != nullptr) PlayBtnText->color = descriptor.PlayBtnTextColor;
  if (OpenWindow) OpenWindow();
  else if (PromoWindow != nullptr) PromoWindow->SetActive(true);
}

}  // namespace Kip::CrossPromo
