// CrossPromoController: once per run, downloads the cross-promotion
// descriptor, then its picture into "Kip_Cross_Promo_Image.png", and opens
// the promotion window with the descriptor's colours; both of its buttons
// open the promoted app's store page. AdShown is set before the first wait,
// so only one try runs at a time; a failed download clears it for a later
// scene to try again, while a shown, disabled or unreadable descriptor
// keeps it for the rest of the run.
// Depends on WebDownloads, StoreLink, the JSON reader, PromoImages and Utils.
// Main thread only.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/json/Json.h"
#include "promo/PromoImages.h"
#include "promo/PromoJson.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace Kip::CrossPromo {

class CrossPromoController : public engine::Behaviour {
 public:
  static constexpr const char* KEY_ENABLED = "IsEnabled";
  static constexpr const char* KEY_APP_PREFIX = "App";
  static constexpr const char* KEY_ANDROID = "-Android";
  static constexpr const char* KEY_IOS = "-iOS";
  static constexpr const char* KEY_APP_TITLE = "AppTitle";
  static constexpr const char* KEY_IMAGE_URL = "IconUrl";
  static constexpr const char* KEY_ID = "Id";
  static constexpr const char* KEY_FRAME_COLOR = "FrameColor";
  static constexpr const char* KEY_NEW_TEXT_COLOR = "NewTextColor";
  static constexpr const char* KEY_PLAY_BTN_COLOR = "PlayBtnColor";
  static constexpr const char* KEY_TEXT_BTN_COLOR = "PlayBtnTextColor";

  using AppItem = PromoJson::AppItem;

  struct CrossPromoDescriptor {
    bool IsEnabled = false;
    engine::Color FrameColor;
    engine::Color NewTextColor;
    engine::Color PlayBtnColor;
    engine::Color PlayBtnTextColor;
    AppItem App;
  };

  static inline bool AdShown = false;

  std::string DescriptorUrl;  // "" downloads nothing
  bool LogOn = true;
  engine::GameObject* PromoWindow = nullptr;
  engine::Button* PlayBtn = nullptr;
  engine::Button* OkBtn = nullptr;
  engine::Image* PromoImage = nullptr;
  engine::Image* FrameImage = nullptr;
  engine::Image* NewTextImage = nullptr;
  engine::Image* PlayBtnText = nullptr;
  // Brings the filled window up; unset, the window is switched on at once.
  // The home screen queues it behind the other pop-ups that open by themselves.
  std::function<void()> OpenWindow;

  void Awake() override;
  void OnDestroy() override;

  // A descriptor, or none after a log line when it is not a JSON object or
  // a colour does not parse.
  [[nodiscard]] static std::optional<CrossPromoDescriptor> ParseResponse(const std::string& json);
  [[nodiscard]] static AppItem parseItem(const engine::JsonNode& node);
  [[nodiscard]] static std::function<void()> getBtnAction(const std::string& id);

 private:
  engine::Routine DownloadJsonDescriptor();
  engine::Routine HandleResponse(std::string responseJson);
  engine::Routine downloadImage(std::string url, PromoImages::PictureDownload& picture);
  void ShowPopUp(const CrossPromoDescriptor& descriptor, const engine::Sprite& picture);

  bool trying_ = false;  // a try of this controller is under way
};

}  // namespace Kip::CrossPromo
