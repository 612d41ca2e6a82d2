// TestAdMode: how the local test network behaves, one row per mode.
//   fill   loads come back fast and every advert shows
//   nofill every load fails
//   slow   loads take several seconds, then fill
//   skip   loads fill fast, but every rewarded video is skipped (no reward)
// Depends on nothing.
#pragma once
#include <optional>
#include <string>

namespace engine::ads {

enum class TestAdMode { Fill, NoFill, Slow, Skip };

struct TestAdBehaviour {
  float loadSeconds;        // from a load request to its answer
  bool fills;               // the answer is "loaded" (else "failed")
  float autoSkipSeconds;    // < 0: the player decides; else a video skips itself this far in
};

[[nodiscard]] TestAdBehaviour BehaviourOf(TestAdMode mode);
[[nodiscard]] std::optional<TestAdMode> ParseTestAdMode(const std::string& text);  // "fill", "nofill", "slow", "skip"

}  // namespace engine::ads
