// SurvivingObjects: the four objects that live through every scene load,
// made once per run, by the intro (or by the game's start when it opens on
// a later scene): "SoundManager" with one child per sound, each an audio source
// with its synthesised clip (the music loops), "AdsManager",
// "EscapeButtonManager" and "GlobalVariables". They are marked to survive at
// once, so a scene loaded right after keeps them.
// Depends on the front-end and promo managers, GlobalVariables and the
// engine's sound synthesis. Limits: call it once per world; a second call
// makes managers that remove themselves as duplicates.
#pragma once

class SurvivingObjects {
 public:
  SurvivingObjects() = delete;

  static void Create();
  static void EnsureCreated();  // Create, unless they are there already
};
