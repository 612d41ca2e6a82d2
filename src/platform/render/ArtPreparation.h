// ArtPreparation: how the game asks for art it is about to show (a room
// just chosen on the map) to be made ready before its first frame, at the
// pixel sizes it will be drawn. The video backend that can prepare art
// installs the handler; without one (headless, tests) requests do nothing.
// A request is a hint: art drawn before it is ready is still made when drawn.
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

using ArtRequestHandler = std::function<void(const std::vector<ArtRequest>& requests)>;

class ArtPreparation {
 public:
  static void SetHandler(ArtRequestHandler handler);  // empty: requests are ignored
  static void Request(const std::vector<ArtRequest>& requests);
};

}  // namespace engine
