// MainLoopHost: who calls the frames. A desktop or headless run loops until
// the last frame; a browser calls one frame per display refresh from its
// own callback and must get control back between them.
#pragma once
#include <functional>
#include <optional>

namespace engine {

// Calls frame until it returns false, then finish, whose result is the
// run's exit code. Returns that code, or none when the frames go on after
// this returns (a browser), in which case finish runs after the last one.
std::optional<int> HostFrames(std::function<bool()> frame, std::function<int()> finish);

}  // namespace engine
