// ArtPreparation: how the game asks for art it is about to show (a room
// just chosen on the map) to be made ready before its first frame, at the
// pixel sizes it will be drawn, and lets go of big art it no longer shows
// (the rooms left behind), so memory holds one room's picture, not every
// room's visited. The video backend that can prepare art installs the
// handlers; without them (headless, tests) both do nothing. Both are hints:
// art drawn before it is ready, or again after it was let go, is made when
// drawn.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct ArtRequest {
  std::string art;                       // art name, as a Sprite names it
  float pixelWidth = 0, pixelHeight = 0;  // drawable pixels it will be drawn at
  bool operator==(const ArtRequest&) const = default;
};

struct ArtPreparer {
  std::function<void(const std::vector<ArtRequest>& requests)> prepare;
  // Drops the big (screen-sized) textures of these art names; small ones stay.
  std::function<void(const std::vector<std::string>& art)> releaseLarge;
};

class ArtPreparation {
 public:
  static void Install(ArtPreparer preparer);  // {}: requests are ignored
  static void Request(const std::vector<ArtRequest>& requests);
  static void ReleaseLarge(const std::vector<std::string>& art);
};

}  // namespace engine
