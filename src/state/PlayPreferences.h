// PlayPreferences: the player's opt-in ways to play, kept in the settings
// store as 0 or 1 and off when absent or bad: "RelaxedMode" (a room started
// while it is on runs without a countdown) and "KeepUnlockedRooms" (the map
// offers every room up to the stored "LastLevel") and "TapToPlace" (a tap
// lifts a thing and the next tap puts it down, beside dragging). Each change
// is saved at once. Depends on StoredInt. Main thread only.
#pragma once

struct PlayPreferences {
  static constexpr const char* kRelaxedKey = "RelaxedMode";
  static constexpr const char* kKeepRoomsKey = "KeepUnlockedRooms";
  static constexpr const char* kTapToPlaceKey = "TapToPlace";

  [[nodiscard]] static bool RelaxedMode();
  static void SetRelaxedMode(bool on);
  [[nodiscard]] static bool KeepUnlockedRooms();
  static void SetKeepUnlockedRooms(bool on);
  [[nodiscard]] static bool TapToPlace();
  static void SetTapToPlace(bool on);
};
