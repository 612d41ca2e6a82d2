// PromoStyle: the sizes and colours of the promotion pop-up and the
// more-apps page. Canvas units of the 1280 x 720 reference screen.
#pragma once
#include "platform/core/Math.h"

struct PromoStyle {
  static constexpr engine::Vector2 kWindow{620, 470};
  static constexpr float kRim = 12;
  static constexpr engine::Vector2 kPicture{480, 288};   // 5:3, the descriptor pictures' shape
  static constexpr engine::Vector2 kBadge{130, 130};
  static constexpr engine::Vector2 kButton{220, 70};
  static constexpr float kEntryHeight = 70;
  static constexpr float kEntrySpacing = 8;
  static constexpr float kEntryIcon = 56;
  static constexpr engine::Color kEntryPlate{0.86f, 0.8f, 0.97f, 1};
  static constexpr engine::Color kWindowBody{0.99f, 0.97f, 1, 1};
  static constexpr engine::Color kOkPlate{0.35f, 0.52f, 0.86f, 1};
};
