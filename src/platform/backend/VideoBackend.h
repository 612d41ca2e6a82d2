// VideoBackend: the whole contract between the engine and a screen, its
// three jobs in the one object the application opens: the window and what
// it presents (WindowBackend), the platform's input (InputBackend) and art
// made ready to draw (ArtBackend). A new backend can be written one job at
// a time against those headers; README.md beside this file says what each
// must do and what else a platform provides. The SDL backend is the real
// one; the null backend does the same headless with a fixed 1280 x 720
// screen and fixed 1/60 s frames.
#pragma once
#include "platform/backend/ArtBackend.h"
#include "platform/backend/InputBackend.h"
#include "platform/backend/WindowBackend.h"

namespace engine {

class VideoBackend : public WindowBackend, public InputBackend, public ArtBackend {};

}  // namespace engine
