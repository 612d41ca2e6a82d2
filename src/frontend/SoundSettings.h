// SoundSettings: the settings pop-up's two toggles, sound and music. Each
// has an overlay image marking its switch as off (the objects "SoundOnOff"
// and "MusicOnOff"). A press flips the switch, acts on it at once (sound
// as the sound buttons do: every source muted or unmuted; music stopped or
// started) and writes "SoundOn" and "MusicOn" to storage straight away.
// The overlays show the switches as they are each time the pop-up opens
// and whenever another button (the home screen's sound button) flips one.
// Depends on SoundManager, Settings and the engine UI. Main thread only.
#pragma once
#include "platform/core/Behaviour.h"

class SoundSettings : public engine::Behaviour {
 public:
  SoundSettings();
  void Start() override;  // InitialiseSoundSettings
  void OnEnable() override;    // the pop-up opens: the overlays show the switches as they are now
  void LateUpdate() override;  // a switch flipped elsewhere while the pop-up is open
  [[nodiscard]] engine::NextStep NextUpdateDue() const override;

  void InitialiseSoundSettings();  // reads the stored switches and shows the overlays
  void SoundOnOff();
  void MusicOnOff();

 private:
  void ShowSwitches();
  [[nodiscard]] bool SwitchesShown() const;
  static void ShowOverlay(const char* objectName, bool shown);
  static void Store();

  int shownSoundOn_ = -1;  // the switches the overlays show
  int shownMusicOn_ = -1;
};
