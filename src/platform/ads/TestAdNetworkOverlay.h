// TestAdNetworkOverlay: draws what TestAdNetworkScreen holds as engine UI
// objects on the "Overlay" sorting layer, above everything the game draws:
// the banner strip, and the top full-screen advert with its title, its
// countdown and its skip and close buttons. Each creative says "Test ad".
// The overlay lives on a hidden object that survives scene loads and
// rebuilds itself from the screen's state every frame, so it never holds a
// pointer to an advert across frames.
#pragma once

namespace engine::ads {

class TestAdNetworkOverlay {
 public:
  static void Ensure();  // makes the overlay object in the current World if it has none
};

}  // namespace engine::ads
