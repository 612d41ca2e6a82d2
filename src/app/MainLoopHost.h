// MainLoopHost: who calls the frames. A desktop or headless run loops until
// the last frame; a browser calls one frame per display refresh from its
// own callback and must get control back between them, and rests while
// the game needs no frame (a desktop loop sleeps inside its frames).
#pragma once
#include <functional>
#include <optional>

#include "app/FrameLoop.h"

namespace engine {

// Calls frame until it returns false, then finish, whose result is the
// run's exit code. Returns that code, or none when the frames go on after
// this returns (a browser), in which case finish runs after the last one.
// A host that cannot sleep inside a frame asks rest after each one.
std::optional<int> HostFrames(std::function<bool()> frame, std::function<std::optional<FrameRest>()> rest,
                              std::function<int()> finish);

}  // namespace engine
