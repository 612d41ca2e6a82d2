// ItemLoader: the scene's own more-apps entries, shown until a downloaded
// or stored descriptor has produced one. MoreAppsHandler reads them once
// at start and then removes this component.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/render/Sprite.h"

namespace Kip::MoreAppsPage {

class ItemLoader : public engine::Behaviour {
 public:
  struct ItemElement {
    engine::Sprite AppIcon;
    std::string AppName;
    std::string AppId;
  };

  std::vector<ItemElement> AndroidApps;
  std::vector<ItemElement> IosApps;  // the other platform's; an Android build never reads it
};

}  // namespace Kip::MoreAppsPage
