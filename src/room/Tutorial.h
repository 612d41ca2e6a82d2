// Tutorial: the four lessons of the first level, shown by an animated hand
// pointer: drag tool 1 onto dirt, tap the item under F2Start, drag the item
// under F3Start to its place, press the hint button. The drag lessons repeat
// their demonstration after 5 s without a drag; a player who takes the
// demonstrated tool or item off the hand skips the rest of the show. While
// it runs, items and tools accept only the move the current lesson asks for
// (they read TutorialPhase); the room's hint sequence ends it.
//
// It sits on the main camera object, switched off until the room controller
// switches it on (or calls DestroyTut). Depends on the engine core, anim, UI
// (Button), render, CleaningTool, Item, GameData and TutorialState.
// Limits: a missing scene object is logged and the lesson sequence stops
// there; a room that lacks a lesson's place skips the tutorial. Main thread
// only.
#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "state/TutorialState.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Transform;
}  // namespace engine
class CleaningTool;

class Tutorial : public engine::Behaviour {
 public:
  static constexpr float kIdleRepeat = 5.0f;  // seconds without a drag before a demonstration repeats

  // The same fields as TutorialState's, so progress code and the room share them.
  static inline bool& bTutorial = TutorialState::bTutorial;  // the tutorial runs in this room
  engine::Animator* animPointer = nullptr;  // the hand pointer; its parent is the overlay
  engine::Button* btnHints = nullptr;       // the room's hint button
  engine::GameObject* F1Start = nullptr;    // tool demonstration start; holds "Tool01Mask"
  engine::GameObject* F1End = nullptr;      // tool demonstration end, by room 1's cobweb
  engine::GameObject* F2Start = nullptr;    // start anchor whose first child is the tap item
  engine::GameObject* F3Start = nullptr;    // start anchor whose only child is the drag item
  engine::GameObject* F3End = nullptr;      // end of the item-drag demonstration
  engine::GameObject* F4Start = nullptr;    // where the pointer shows the hint button
  static inline Tutorial* Instance = nullptr;               // the running tutorial
  static inline LessonPhase& TutorialPhase = TutorialState::TutorialPhase;  // the lesson state
  CleaningTool* ct1 = nullptr;              // slot 1's tool, taken when lesson 1 starts

  Tutorial();
  ~Tutorial() override;
  // Starts lesson 1 when due; the hint button waits for lesson 4. A room
  // without a place for every lesson steps the tutorial aside for this visit
  // and stores nothing, so a later room 1 still teaches.
  void Start() override;

  engine::Routine TutorialProgress();  // registered under its name; picks the lesson by phase
  void DestroyTut();                   // no tutorial: the overlay goes, the behaviour switches off
  [[nodiscard]] bool CanTeach() const;  // every lesson has its place in this room
  // The player took hold of the tool or item being shown: the show ends and
  // the lesson waits for the player's own move at once. Outside a
  // demonstration it does nothing.
  void EndDemonstration();

 private:
  engine::Routine LessonTool();
  engine::Routine ShowToolDrag();
  engine::Routine ShowItemDrag(engine::Transform* item);
  engine::Routine LessonTap();
  engine::Routine LessonDrag();
  engine::Routine LessonHint();
  engine::Routine IdleLoop(LessonPhase donePhase, bool (Tutorial::*dragging)() const);
  engine::Routine SlidePointer(engine::Vector3 from, engine::Vector3 to, engine::Transform* carried);
  [[nodiscard]] bool ToolHeld() const;
  [[nodiscard]] bool ItemHeld() const;
  [[nodiscard]] engine::Transform* Pointer() const;
  [[nodiscard]] engine::Transform* DragItem() const;
  [[nodiscard]] CleaningTool* SlotOneTool() const;  // the tool in F1Start's "Tool01Mask", or nullptr
  void Restart();  // starts TutorialProgress again under its name
  void Trigger(const char* set, const char* reset = nullptr);
};
