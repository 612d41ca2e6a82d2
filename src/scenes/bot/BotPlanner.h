// BotPlanner: decides the bot's next move in the room on screen, from what
// a player sees and the room catalogue's rules:
//   dirt        drag the tool of the dirt's slot onto it (a tool still in its slot, not used up)
//   rotate      tap it
//   dispose     drag it onto the bin
//   move        drag it to its end anchor, or to a free alternative one when that is taken,
//               once the holder it goes into exists
//   changeSprite / eraseSprite
//               tap it once everything it needs is inside it and nothing that still waits
//               names it as its holder (holders are filled before they are tapped)
// During the tutorial it makes only the move the lesson asks for. A move is
// offered only where a press would really land on the object (the
// front-most thing under the finger), and an object refused three times is
// left alone. Depends on the room classes, the engine core, input and physics.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/ObjectRef.h"

namespace engine {
class GameObject;
}  // namespace engine
class CleaningTool;
class Item;

struct BotAction {
  enum class Kind { None, Tap, Drag };
  Kind kind = Kind::None;
  engine::Vector3 from;        // where the finger goes down
  engine::Vector3 to;          // drags: where the carried object should land
  engine::ObjectRef carried;   // drags: the item or tool that moves with the finger
  engine::ObjectRef judged;    // the object whose refusal counts against it
  std::string what;            // for the bot's log
};

class BotPlanner {
 public:
  static constexpr int kMaxRefusals = 3;

  [[nodiscard]] BotAction Next();          // the next move of free play; Kind::None: nothing to do now
  [[nodiscard]] BotAction TutorialMove();  // the current lesson's move; Kind::None: wait
  void Refused(const BotAction& action);   // the move changed nothing; counts against its object

 private:
  [[nodiscard]] BotAction CleanMove(Item& dirt, int toolSlot = 0);
  [[nodiscard]] BotAction ItemMove(Item& item);
  [[nodiscard]] BotAction DragItem(Item& item, engine::Vector3 to, const std::string& why);
  [[nodiscard]] BotAction TapItem(Item& item, const std::string& why);
  [[nodiscard]] bool GaveUp(const engine::GameObject* object) const;

  // Weak references: a finished object may go and its memory serve another.
  std::vector<std::pair<engine::ObjectRef, int>> refusals_;
};
