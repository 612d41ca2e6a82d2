// ItemView: the parts of one more-apps entry that the list fills in: its
// icon, its name and the button that opens the app's store page. Wired by
// the entry's template.
#pragma once
#include "platform/core/Behaviour.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Kip::MoreAppsPage {

class ItemView : public engine::Behaviour {
 public:
  engine::Image* icon = nullptr;
  engine::Text* appName = nullptr;
  engine::Button* btn = nullptr;
};

}  // namespace Kip::MoreAppsPage
