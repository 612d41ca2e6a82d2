// Item: one task object of a room (a crooked picture, a pillow on the floor,
// a banana skin, a cobweb, an untidy blanket, an open drawer). The room
// controller creates it from the catalogue and copies the catalogue values
// into the public fields; from then on the item answers taps and drags on
// its own collider, judges the player's move, plays its finishing sequence
// and reports the task with "TaskCompleted" (its world position) to the main
// camera object. Clean items are finished by a cleaning tool, which sends
// "FadeOut_CleaningTool".
//
// Depends on the engine core, input, physics and render, on GameData,
// ItemNames, RoomScene's statics, CleaningTool::activeToolNo, Tutorial,
// MenuManager::activeMenu, SoundManager and the "GLOW" object's Glow.
// Limits: a missing template or end anchor is logged and the tidy copy is
// skipped, the task still counts; a refused move plays the error sound and
// the refusal cue (RefusalCue), drops also slide back; it is never logged.
// Main thread only.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/input/ObjectRef.h"
#include "platform/input/PointerHandlers.h"
#include "room/TapPlacement.h"
#include "state/ItemActionType.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

class Item : public engine::Behaviour,
             public engine::IPointerClickHandler,
             public engine::IBeginDragHandler,
             public engine::IDragHandler,
             public engine::IEndDragHandler,
             public TapPlaceable {
 public:
  static constexpr float kLiftRaise = 0.12f;  // world units a lifted item stands above its place
  static constexpr float kDefaultSnapItemOffset = 1.13f;  // world units
  static constexpr float kBinRadius = 0.5f;               // overlap radius of a drop on the bin

  static inline bool bCleaning = false;  // some item's finishing sequence runs (shared by all items)
  bool bTaskCompleted = false;           // the task was accepted; pointer handling stops
  ItemActionType itemActionType = ItemActionType::rotate;
  float startRotation = 0;               // degrees about z
  float endRotation = 0;                 // degrees about z at the end place
  float endScaleFactor = 1;              // scale factor at the end place
  bool bDrag = false;                    // a drag of this item is in progress
  // Where the item sits right after placement, in its parent's space (the
  // start anchor's): the target of a return. Kept in the room's own space so
  // a refit of the view for a new window size leaves it right.
  engine::Vector3 StartPosition;
  engine::Transform* EndPosition = nullptr;  // the end anchor; an alternative once dropped there
  float SnapItemOffset = kDefaultSnapItemOffset;  // a drop nearer than this to a free anchor is taken
  engine::Vector3 diffPos;               // item minus pointer world point at drag start; z 0
  static inline float TopBorder = 0;     // largest world y of a drag
  static inline float LeftBorder = 0;    // smallest world x of a drag
  // The "TopLeftBorder" marker the limits are read from. The HUD it is
  // pinned to moves in the world when the window is resized, so while the
  // marker exists every drag reads the limits from it afresh.
  static inline engine::ObjectRef BorderMarker;
  int sortingOrder = 0;                  // the renderer's order at start; restored after a drag
  std::string itemHolder;                // object name of the holder; "" for none
  bool destroyWithItemHolder = false;    // attach to the holder once placed
  std::string DepnedentItemsList;        // ";"-separated names needed in this item before a tap counts
  std::string ContainingItemsList;       // names put into this item so far, each followed by ";"
  std::vector<engine::Transform*> alternativeEndPositions;  // alternative end anchors, catalogue order
  std::string alternativePrefabsName;    // ";"-separated, the i-th for the i-th alternative anchor
  std::string selectedAltPrefabName;     // the name taken when accepted at an alternative anchor
  bool bMovingBack = false;              // a return move is running
  bool bRotated = false;                 // the turn has started; a second tap does nothing

  Item();
  [[nodiscard]] engine::Vector3 StartWorldPosition() const;  // StartPosition in the world, now

  void Start() override;   // clears bCleaning, records sortingOrder
  void Update() override;  // time running out during a drag sends the item home
  [[nodiscard]] engine::NextStep NextUpdateDue() const override;  // only while dragged

  void OnPointerClick(const engine::PointerEventData& data) override;
  void OnBeginDrag(const engine::PointerEventData& data) override;
  void OnDrag(const engine::PointerEventData& data) override;
  void OnEndDrag(const engine::PointerEventData& data) override;
  void LeaveLift() override;
  void DropFromLift(engine::Vector3 world) override;

  void Rotate();                // starts the turn of a rotate item
  void ChangeSprite();          // checks the contents, then puts the tidy version on the end anchor
  void EraseSprite();           // checks the children, then fades the item out
  void FadeOut_CleaningTool();  // message from a cleaning tool
  void SetGlow();               // the "GLOW" highlight follows this item
  static void ReleaseGlow();    // the highlight follows nothing, whoever set it

  // Timed sequences; SnapToPosition, MoveBack and CiscenjeJeUToku are also
  // registered under their names.
  engine::Routine SnapToPosition();
  engine::Routine MoveBack();
  engine::Routine CiscenjeJeUToku();  // "cleaning in progress": the changed item's last 0.5 s
  engine::Routine RotateSprite(float waitTime, float rotateTime);
  engine::Routine FadeOutSprite(float waitTime, float fadeTime);

 private:
  void TutorialTap();
  void LiftByTap();
  void JudgeDrop();  // where the item lies now, as a drag's end
  void DropOnBin();
  void DropOnAnchor();
  void Refuse();                                   // the refusal and the return move
  [[nodiscard]] static bool IsFree(const engine::Transform* anchor);
  [[nodiscard]] bool InReach(const engine::Transform* anchor) const;
  [[nodiscard]] engine::GameObject* LiveHolder() const;  // the holder object, when it exists
  void RecordInHolder(engine::GameObject* holder, engine::GameObject* placed) const;
  [[nodiscard]] bool DependenciesMet(bool asChildren) const;
  [[nodiscard]] engine::GameObject* MakeTidyCopy(const std::string& name) const;
  void ApplyLastTaskRule() const;
  void ReportTask();
  void RestoreSorting();
  void SwitchOffCollider();
  static void FollowBorderMarker();
  [[nodiscard]] engine::Vector3 PointerAtItem(const engine::PointerEventData& data) const;
  [[nodiscard]] engine::SpriteRenderer* Renderer() const;
  static void PlayToolClick();
  void ShowRefusal();  // the error sound, and the thing shakes with a red outline
  static void MakeInert(engine::GameObject* object);  // a tidy copy is only a picture
};
