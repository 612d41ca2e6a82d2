#include "platform/ads/TestAdMode.h"

#include <array>

namespace engine::ads {
namespace {

struct Row {
  TestAdMode mode;
  const char* name;
  TestAdBehaviour behaviour;
};

// Fast enough that a menu press after start-up finds adverts loaded, slow
// enough that a test can see the "not loaded yet" state in between.
constexpr float kFast = 0.5f;
constexpr float kSlow = 6.0f;

constexpr std::array<Row, 4> kRows{{
    {TestAdMode::Fill, "fill", {kFast, true, -1}},
    {TestAdMode::NoFill, "nofill", {kFast, false, -1}},
    {TestAdMode::Slow, "slow", {kSlow, true, -1}},
    {TestAdMode::Skip, "skip", {kFast, true, 1.0f}},
}};

}  // namespace

TestAdBehaviour BehaviourOf(TestAdMode mode) {
  for (const auto& row : kRows)
    if (row.mode == mode) return row.behaviour;
  return kRows[0].behaviour;
}

std::optional<TestAdMode> ParseTestAdMode(const std::string& text) {
  for (const auto& row : kRows)
    if (text == row.name) return row.mode;
  return std::nullopt;
}

}  // namespace engine::ads
