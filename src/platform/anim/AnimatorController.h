// AnimatorController: a state machine as data. States play clips; parameters
// (triggers, booleans, integers, floats) drive the transitions, which are
// rows {from, to, conditions, exit time}. Transitions are immediate (no
// cross-fade). Authored in C++ as an AnimatorControllerDef and checked once
// when the controller is made: a row naming an unknown state or parameter,
// or testing a parameter in a way its type does not allow, is logged and
// left out, so one bad row never breaks the rest of the machine.
//
// How a machine runs is told in AnimatorStateMachine.h. Members without a
// default carry {} so designated initialisers may leave them out.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Trigger, Bool, Int, Float };

struct AnimatorParameter {
  std::string name{};
  AnimatorParameterType type = AnimatorParameterType::Trigger;
  float defaultValue = 0;  // bools and triggers: non-zero is set
};

enum class AnimatorConditionMode {
  If,        // trigger or bool is set
  IfNot,     // bool is clear
  Greater,   // int or float above threshold
  Less,      // int or float below threshold
  Equals,    // int equals threshold
  NotEqual,  // int differs from threshold
};

struct AnimatorCondition {
  std::string parameter{};
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0;
};

struct AnimatorState {
  std::string name{};
  AnimationClip clip{};  // may be empty: the state then lasts 1 s for its timing
  float speed = 1;     // playback rate of this state
  bool loop = false;   // a looping state wraps; one that does not holds its last pose
};

inline constexpr const char* kAnyState = "Any";

struct AnimatorTransition {
  std::string from{};  // a state name, or kAnyState
  std::string to{};
  std::vector<AnimatorCondition> conditions{};  // all must hold
  bool hasExitTime = false;
  float exitTime = 1;  // normalized time of `from` (1 = the end of its clip)
  // A row from kAnyState skips the state it leads to unless this is set, so
  // a boolean row does not restart its state every frame.
  bool canTransitionToSelf = false;
};

struct AnimatorControllerDef {
  std::string name{};
  std::vector<AnimatorParameter> parameters{};
  std::vector<AnimatorState> states{};  // the first is the default state
  std::vector<AnimatorTransition> transitions{};
};

class AnimatorController {
 public:
  static constexpr int kAny = -1;

  // A row with names resolved to indices.
  struct Condition {
    int parameter = 0;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
  };
  struct Row {
    int from = kAny;
    int to = 0;
    std::vector<Condition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    bool canTransitionToSelf = false;
  };

  explicit AnimatorController(AnimatorControllerDef def);  // checks and logs, see above
  [[nodiscard]] static std::shared_ptr<const AnimatorController> Make(AnimatorControllerDef def);

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  [[nodiscard]] const std::vector<AnimatorState>& states() const { return states_; }
  [[nodiscard]] const std::vector<Row>& rows() const { return rows_; }  // rows from kAny first, then in table order
  [[nodiscard]] int FindState(const std::string& name) const;      // -1 when absent
  [[nodiscard]] int FindParameter(const std::string& name) const;  // -1 when absent
  [[nodiscard]] float ClipLength(int state) const;  // seconds of the state's clip at speed 1; 1 when empty

 private:
  void CheckStates();
  void CheckParameters();
  void AddRows(const std::vector<AnimatorTransition>& transitions);
  [[nodiscard]] bool Resolve(const AnimatorCondition& c, Condition& out) const;

  std::string name_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorState> states_;
  std::vector<Row> rows_;
};

}  // namespace engine
