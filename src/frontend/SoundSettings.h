// SoundSettings: the settings pop-up's two toggles, sound and music. Each
// has an overlay image marking its switch as off (the objects "SoundOnOff"
// and "MusicOnOff"). A press flips the switch, acts on it at once (sound
// as the sound buttons do: every source muted or unmuted; music stopped or
// started) and writes "SoundOn" and "MusicOn" to storage straight away.
// Depends on SoundManager, Settings and the engine UI. Main thread only.
#pragma once
#include "platform/core/Behaviour.h"

class SoundSettings : public engine::Behaviour {
 public:
  SoundSettings();
  void Start() override;  // InitialiseSoundSettings

  void InitialiseSoundSettings();  // reads the stored switches and shows the overlays
  void SoundOnOff();
  void MusicOnOff();

 private:
  static void ShowOverlay(const char* objectName, bool shown);
  static void Store();
};
