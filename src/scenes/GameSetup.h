// GameSetup: the game's start. Register puts the drawing order, the scenes
// ("Room", "Map"), the object templates (items, tools), the sounds and the
// room pictures ("BGCompressed/Room<N>") into the current world; Start does that, makes
// the objects that survive scene loads, adds the autoplay bot when asked and
// loads the first room. The app calls Start through its game entry.
// Depends on every scene builder, the templates, SurvivingObjects and
// AutoplayBot. Limits: one Start per world.
#pragma once

class GameSetup {
 public:
  GameSetup() = delete;

  static void Register();
  // Room `room` (1 to 8; anything else is logged and room 1 is played), or
  // rooms 1 to 8 by the bot with autoplay.
  static void Start(int room, bool autoplay);
};
