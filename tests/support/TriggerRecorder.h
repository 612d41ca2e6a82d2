// TriggerRecorder: an animator controller in which every trigger leads, from
// any state, to a state of the same name, so a test reads the last trigger
// an animator got as its current state. Bools are plain parameters.
// Header-only.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimatorController.h"

namespace sr_test {

inline std::shared_ptr<const engine::AnimatorController> TriggerRecorder(const std::vector<std::string>& triggers,
                                                                         const std::vector<std::string>& bools = {}) {
  engine::AnimatorControllerDef def{.name = "recorder"};
  def.states.push_back({.name = "Idle"});
  for (const auto& t : triggers) {
    def.parameters.push_back({.name = t, .type = engine::AnimatorParameterType::Trigger});
    def.states.push_back({.name = t});
    def.transitions.push_back({.from = engine::kAnyState, .to = t, .conditions = {{.parameter = t}}});
  }
  for (const auto& b : bools) def.parameters.push_back({.name = b, .type = engine::AnimatorParameterType::Bool});
  return engine::AnimatorController::Make(def);
}

}  // namespace sr_test
