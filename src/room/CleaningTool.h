// CleaningTool: one of the room's three cleaning tools (duster, brush,
// sponge) in its slot of the tool bar. The player drags it out onto dirt;
// every dirt item of its slot's layer ("Tool<n>Interact") under the drop
// point gets "FadeOut_CleaningTool" and costs one use, the tool moves onto
// the dirt, plays its cleaning animation and flies home. A tool whose uses
// are spent shows its slot's "toolInactive" image and cannot be dragged.
// Only one tool is away at a time (activeToolNo); the room's input gate
// (RoomInputGate) keeps items and the other tools still while one is. A tool
// flying home can be caught again mid-flight (outside a lesson); any other
// drag it refuses, and a drop off its dirt, plays the refusal cue (RefusalCue).
// With tap to place (TapPlacement) a tap lifts it, its slot lit, and the
// next tap on the room drops it there as a drag would.
//
// Depends on the engine core, input, physics, UI (Mask, Image,
// RectTransform) and anim, on GameData, RoomScene's statics, RoomInputGate, Tutorial and
// SoundManager. Limits: a missing "ActiveTool", "toolInactive" or animator
// is logged and that step skipped. Main thread only.
#pragma once
#include <array>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/input/PointerHandlers.h"
#include "room/TapPlacement.h"
#include "state/ToolType.h"

namespace engine {
class Transform;
}  // namespace engine

class CleaningTool : public engine::Behaviour,
                     public engine::IPointerClickHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler,
                     public TapPlaceable {
 public:
  static constexpr float kCleanRadius = 0.5f;  // world units around the drop point

  ToolType toolType = ToolType::none;   // set by the tool's template
  // The tool's place in its slot, in the slot's space (StartParent), taken
  // at start: the slot is pinned to the screen edge and moves in the world
  // when the window is resized, and the tool's home moves with it.
  engine::Vector3 StartPosition;
  bool bIskoriscen = false;             // used up: no drags any more
  bool bDrag = false;                   // a drag of this tool is in progress
  engine::Transform* StartParent = nullptr;       // the slot ("Tool0<n>Mask"), taken at start
  engine::Transform* ActiveToolParent = nullptr;  // "ActiveTool", parent while away
  engine::Vector3 diffPos;              // tool minus pointer world point at drag start; z 0
  int ToolNo = 0;                       // slot 1 to 3; set by the room controller
  static inline int activeToolNo = 0;   // ToolNo of the tool away from its slot; 0 when all are home
  static inline bool bCleaning = false; // a tool's cleaning sequence runs
  bool bMovingBack = false;             // a return move is running

  // The tool types of the three slots of a room: duster, brush, sponge for
  // rooms 1 to 8, three none for any other number.
  [[nodiscard]] static std::array<ToolType, 3> ReturnRoomTools(int room);

  CleaningTool();
  [[nodiscard]] engine::Vector3 StartWorldPosition() const;  // StartPosition in the world, now

  void Start() override;   // slot placement, StartPosition, StartParent, ActiveToolParent
  void Update() override;  // time running out during a drag sends the tool home
  [[nodiscard]] engine::NextStep NextUpdateDue() const override;  // only while dragged

  void OnPointerClick(const engine::PointerEventData& data) override;  // lifts it, with tap to place on
  void OnBeginDrag(const engine::PointerEventData& data) override;
  void OnDrag(const engine::PointerEventData& data) override;
  void OnEndDrag(const engine::PointerEventData& data) override;
  void LeaveLift() override;
  void DropFromLift(engine::Vector3 world) override;

  void StartMoveBack();  // the tutorial sends the tool home with this

  engine::Routine CleanAndMoveBack(engine::Vector3 poz2);  // started under its name
  engine::Routine MoveBack();                              // registered under its name

 private:
  [[nodiscard]] bool Holding() const;  // dragged by the player and the tool away is this one
  void FollowPointer(const engine::PointerEventData& data);
  void SetSlotLook(bool on);           // the slot's clipping mask and background image
  [[nodiscard]] const char* CleanTrigger() const;
  [[nodiscard]] engine::Vector3 TargetOffset() const;
  engine::Routine FlyHome();           // shared tail of both sequences
  void CatchInFlight();                // a drag takes the tool up on its way home
  void CleanHere();                    // the drop's judgement where the tool is now
  void ShowLifted(bool lifted);        // the slot lights up under a lifted tool

  bool flyingHome_ = false;            // FlyHome's approach to the slot runs
  bool slotLit_ = false;               // ShowLifted has lit the slot
  engine::Color slotColor_;            // the slot's own colour, while lit
};
