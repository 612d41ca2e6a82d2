// EscapeButtonManager: answers the device's back key (Escape on the
// desktop). It keeps a stack of entries naming what the next press does: a
// message name ("ExitGame") or a name, "*" and one text argument
// ("ClosePopUpMenuEsc*PopUpQuit"). Every scene load resets the stack to the
// scene's base entry; pop-ups outside the room push their close entry and
// pop it when they close (MenuManager). A press sends the top entry as a
// message: "ClosePopUpMenuEsc" to "Canvas" (the entry stays; closing pops
// it), everything else to the main camera object (the entry goes, except a
// lone "btnPauseClick", which stays so the room's back key always pauses).
// After a press the key is locked for 2 s.
//
// One manager lives on an object that survives scene loads. Depends on the
// engine core, input and SceneManager. Main thread only.
#pragma once
#include <stack>
#include <string>

#include "platform/core/Behaviour.h"

class EscapeButtonManager : public engine::Behaviour {
 public:
  static constexpr float kLockSeconds = 2.0f;

  static inline std::stack<std::string> EscapeButonFunctionStack;
  bool bDisableEsc = false;  // the key is locked after a press

  // Pushes functionName, or functionName + "*" + functionParam when a
  // parameter is given.
  static void AddEscapeButonFunction(const std::string& functionName, const std::string& functionParam = "");
  // The entry a scene starts with: "ExitGame" for "Home", "btnBackClick" for
  // "Map", "btnPauseClick" for "Room", "" (none) for the others.
  [[nodiscard]] static std::string BaseEntry(const std::string& sceneName);

  void Awake() override;      // refuses a second manager; listens for scene loads
  void Start() override;      // keeps its object across scene loads
  void Update() override;     // a back-key press acts on the top entry
  // Only a key press moves it, and the press brings its own frame.
  [[nodiscard]] engine::NextStep NextUpdateDue() const override { return engine::NextStep::UntilEvent(); }
  void OnDestroy() override;

 private:
  void OnSceneLoaded(const std::string& sceneName);
  void ActOnTopEntry();
  engine::Routine DisableEsc();

  int sceneLoadedCallback_ = 0;
};
