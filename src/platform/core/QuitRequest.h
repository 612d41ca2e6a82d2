// QuitRequest: how the game asks the run to end. The frame loop finishes
// the frame in which it was asked and the process exits with the code given
// (the autoplay bot reports whether every room was cleared this way).
#pragma once
#include <optional>

namespace engine {

class QuitRequest {
 public:
  static void Request(int exitCode);                  // the first request wins
  [[nodiscard]] static std::optional<int> Pending();  // the code asked for, if any
  static void Clear();                                // a new run
};

}  // namespace engine
