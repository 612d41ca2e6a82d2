// QuitSignals: SIGTERM and SIGINT as a request to end the game. A window's
// backend hears them as the window being closed; a headless run turns them
// into the same quit, so the game still says goodbye (stores what it keeps
// at quitting) instead of dying mid-frame. After the first signal the
// default action is back, so a second one ends a run that hangs. POSIX.
#pragma once

namespace engine {

class QuitSignals {
 public:
  static void Install();                 // from now on the signals only ask
  static void Uninstall();               // back to the default actions
  [[nodiscard]] static int Received();   // the signal that asked, or 0
};

}  // namespace engine
