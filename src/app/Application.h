// Application: one run of the game. It opens the backends (the SDL window
// and sound card, or the null ones with --headless), the data folder and
// the settings store at <data dir>/settings.db, hands over to the game's
// entry (GameEntry.h), runs the frame loop and closes everything again in
// reverse order, settings last. Nothing before the first frame waits for what
// it does not show: the art is prepared in the spare time of later frames,
// the sounds are made on workers and start when ready, and the sound card
// opens once the first frame is shown (headless runs stay exact: their
// sounds are made first). --verbose shows where the start's time went.
// --gallery writes contact sheets instead of playing. When no window can be
// opened it says so in one line, with how to run headless, and returns 1.
#pragma once
#include "app/Options.h"

namespace engine {

int RunApplication(const Options& options);  // the process exit code

}  // namespace engine
