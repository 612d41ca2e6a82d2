// VideoAdNetwork: the second ad network, rewarded videos only: initialise
// with a game id, ask whether a placement is ready, show it with a result
// callback. The callback runs on the main thread.
#pragma once
#include <functional>
#include <string>

#include "platform/ads/AdTypes.h"

namespace engine::ads {

class VideoAdNetwork {
 public:
  virtual ~VideoAdNetwork() = default;

  virtual void Initialize(const std::string& gameId, bool testMode) = 0;
  [[nodiscard]] virtual bool IsReady(const std::string& placementId) const = 0;
  // The callback always comes, with Failed when nothing could be shown.
  virtual void Show(const std::string& placementId, std::function<void(ShowResult)> onResult) = 0;
};

}  // namespace engine::ads
