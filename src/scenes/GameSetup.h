// GameSetup: the game's start. Register puts the drawing order, the scenes
// ("Intro", "Splash", "Home", "Map", "Room"), the object templates (items,
// tools), the sounds and the room pictures ("BGCompressed/Room<N>") into the
// current world; Start does that, adds the autoplay bot when asked and loads
// the first scene. The intro makes the objects that survive scene loads; a
// start on a later scene makes them here. The app calls Start through its
// game entry.
// Depends on every scene builder, the templates, SurvivingObjects and
// AutoplayBot. Limits: one Start per world.
#pragma once
#include <string>

class GameSetup {
 public:
  GameSetup() = delete;

  static constexpr const char* kFirstScene = "Intro";

  static void Register();
  // Opens `scene` ("Intro", "Splash", "Home", "Map" or "Room"; another name
  // is logged and the intro runs). For "Room", room `room` is played (1 to
  // 8; anything else is logged and room 1 is played). With autoplay the bot
  // plays rooms 1 to 8 from the intro, whatever the scene; with tapsOnly it
  // moves things by tap to place.
  static void Start(const std::string& scene, int room, bool autoplay, bool tapsOnly = false);
  [[nodiscard]] static bool IsEntryScene(const std::string& scene);  // a scene Start can open
};
