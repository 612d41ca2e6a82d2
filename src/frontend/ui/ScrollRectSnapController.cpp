/*
 * Brings a scrolling list to rest on one element, scales the elements around the focus and steps
 * through them with two buttons. Awake prepares the grid, the viewport and list_, which the other
 * methods rely on. Update either tracks the current element (while held, gliding or coasting) or
 * picks a snap target, then moves the content towards newLerpPosition. The step buttons set that
 * same target and the lerping flag, so their glide runs through the same code. Once nothing moves,
 * NextUpdateDue lets the updates pause.
 */
#include "frontend/ui/ScrollRectSnapController.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

using engine::Vector3;

namespace {

void SetStepButton(engine::GameObject* button, bool on) {
  if (!button) return;
  if (auto* image = button->GetComponent<engine::Image>())
    image->color = {1, 1, 1, on ? 1 : ScrollRectSnapController::kOffAlpha};
  if (auto* press = button->GetComponent<engine::Button>()) press->interactable = on;
}

}  // namespace

ScrollRectSnapController::ScrollRectSnapController() {
  OnMessage("BackwardButtonPressed", &ScrollRectSnapController::BackwardButtonPressed);
  OnMessage("ForwardButtonPressed", &ScrollRectSnapController::ForwardButtonPressed);
}

void ScrollRectSnapController::Awake() {
  currentCharacter = 0;
  lerping = false;
  buttonPressed = false;
  content_ = gameObject()->GetComponent<engine::RectTransform>();
  auto* grid = gameObject()->GetComponent<engine::GridLayoutGroup>();
  engine::Transform* parent = transform()->parent();
  scroll_ = parent ? parent->gameObject()->GetComponent<engine::ScrollRect>() : nullptr;
  auto* viewport = parent ? parent->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
  if (!content_ || !grid || !scroll_ || !viewport) {
    engine::Debug::LogWarning("ScrollRectSnapController on " + gameObject()->name +
                              " needs a rect with a grid under a scroll view; it does nothing");
    // A null content_ is the off switch: Update, NextUpdateDue and both button handlers test it
    // and return before using the list.
    content_ = nullptr;
    return;
  }

  // A cell size set on the grid wins as a whole, even if one side of it is 0; with both at 0 the
  // component's own size goes into the grid.
  if (grid->cellSize.x != 0 || grid->cellSize.y != 0) {
    cellSizeX = grid->cellSize.x;
    cellSizeY = grid->cellSize.y;
  } else {
    grid->cellSize = {cellSizeX, cellSizeY};
  }
  viewport->SetSizeWithCurrentAnchors(engine::Axis::Horizontal, cellSizeX);
  viewport->SetSizeWithCurrentAnchors(engine::Axis::Vertical, cellSizeY);

  scroll_->horizontal = horizontalList;
  scroll_->vertical = !horizontalList;
  const float gridSpacing = horizontalList ? grid->spacing.x : grid->spacing.y;
  if (gridSpacing != 0) spacing = gridSpacing;
  grid->spacing = horizontalList ? engine::Vector2{spacing, 0} : engine::Vector2{0, spacing};
  grid->startAxis = horizontalList ? engine::Axis::Vertical : engine::Axis::Horizontal;
  grid->constraint = horizontalList ? engine::GridLayoutGroup::Constraint::FixedRowCount
                                    : engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 1;

  const float cell = horizontalList ? cellSizeX : cellSizeY;
  currentCharCheckTemp = (cell + spacing) * 0.5f;
  listOfCharacters.clear();
  for (engine::Transform* child : transform()->children()) listOfCharacters.push_back(child->gameObject());
  list_ = SnapList::Make(static_cast<int>(listOfCharacters.size()), cell, spacing, horizontalList);
  snapPositions = list_.snapPositions;

  const engine::Axis axis = horizontalList ? engine::Axis::Horizontal : engine::Axis::Vertical;
  const engine::Axis across = horizontalList ? engine::Axis::Vertical : engine::Axis::Horizontal;
  content_->SetSizeWithCurrentAnchors(axis, list_.size);
  content_->SetSizeWithCurrentAnchors(across, horizontalList ? cellSizeY : cellSizeX);
  // Beyond the first element on purpose: the clamped scroll view brings it back.
  const float start = list_.size - 2 * spacing;
  engine::Vector2 anchored = content_->anchoredPosition();
  (horizontalList ? anchored.x : anchored.y) = horizontalList ? start : -start;
  content_->SetAnchoredPosition(anchored);

  for (size_t i = 0; i < listOfCharacters.size(); ++i) {
    const float s = i == 0 ? focusedElementScale : unfocusedElementsScale;
    listOfCharacters[i]->transform()->SetLocalScale({s, s, 1});
  }
}

Vector3 ScrollRectSnapController::Position() const {
  const engine::Vector2 anchored = content_->anchoredPosition();
  return {anchored.x, anchored.y, 0};
}

void ScrollRectSnapController::SetPosition(Vector3 position) { content_->SetAnchoredPosition(position.xy()); }

void ScrollRectSnapController::SetCurrentCharacter() {
  if (const std::optional<int> band = list_.Band(Along(Position()))) currentCharacter = list_.ElementOfBand(*band);
}

// snapPositions is indexed by band but currentCharacter by element, and these differ in a vertical
// list: with 5 elements, position 4 belongs to element 0. Without a band, the target and the flag
// stay as they are.
void ScrollRectSnapController::SetLerpPositionToClosestSnapPoint() {
  const std::optional<int> band = list_.Band(Along(Position()));
  if (!band) return;
  currentCharacter = list_.ElementOfBand(*band);
  const float rest = snapPositions[static_cast<size_t>(*band)];
  newLerpPosition = horizontalList ? Vector3{rest, 0, 0} : Vector3{0, rest, 0};
  lerping = true;
}

void ScrollRectSnapController::Update() {
  if (!content_ || list_.count() == 0) return;
  const Vector3 before = Position();
  // Any touch on the screen holds the list, not only one on it.
  if ((engine::Input::GetMouseButtonDown(0) || engine::Input::GetMouseButton(0)) && !buttonPressed) {
    holdingRect = true;
    SetCurrentCharacter();
    // A touch also ends a running glide: the target becomes the present position, so the lerp
    // below finds a distance of 0, stops the scroll and clears lerping.
    newLerpPosition = Position();
  }
  if (engine::Input::GetMouseButtonUp(0)) holdingRect = false;

  const engine::Vector2 velocity = scroll_->velocity();
  const float speed = std::fabs(horizontalList ? velocity.x : velocity.y);
  if (lerping || holdingRect || speed >= kCoastingSpeed) SetCurrentCharacter();
  else SetLerpPositionToClosestSnapPoint();

  ScaleAroundFocus();

  if (lerping) {
    const Vector3 position = Position();
    // lerpingSpeed is the share of the remaining distance covered in one Update: at 0.1, a
    // distance of 100 becomes 90. Such steps shrink without arriving, so under 1 unit the content
    // is put right on the target.
    const Vector3 next = engine::Lerp(position, newLerpPosition, lerpingSpeed);
    if (engine::Distance(next, newLerpPosition) < 1) {
      SetPosition(newLerpPosition);
      scroll_->StopMovement();
      lerping = false;
      // ScaleAroundFocus reaches one element to each side, so an element passed in a fast scroll
      // may still hold an in-between scale until this resets it.
      for (int i = 0; i < list_.count(); ++i)
        if (i != currentCharacter)
          listOfCharacters[static_cast<size_t>(i)]->transform()->SetLocalScale(
              {unfocusedElementsScale, unfocusedElementsScale, 1});
    } else {
      SetPosition(next);
    }
  }
  restedAt_ = Position();
  // A frame that moved the content does not count as rest, so a later Update has to find the
  // position unchanged first.
  rested_ = !lerping && !holdingRect && speed < kCoastingSpeed && restedAt_ == before;
  UpdateStepButtons();
}

// The position is compared as well as the flags, so a move made from outside Update wakes the
// list, as does a held pointer.
engine::NextStep ScrollRectSnapController::NextUpdateDue() const {
  if (!content_ || list_.count() == 0) return engine::NextStep::UntilEvent();
  const bool rests = rested_ && !lerping && !holdingRect && Position() == restedAt_ && !engine::Input::GetMouseButton(0);
  return rests ? engine::NextStep::UntilEvent() : engine::NextStep::Now();
}

void ScrollRectSnapController::ScaleAroundFocus() {
  const float at = Along(Position());
  for (int i = currentCharacter - 1; i <= currentCharacter + 1; ++i) {
    if (i < 0 || i >= list_.count()) continue;
    const float s = list_.FocusScale(std::fabs(at - list_.RestOf(i)), focusedElementScale, unfocusedElementsScale);
    listOfCharacters[static_cast<size_t>(i)]->transform()->SetLocalScale({s, s, 1});
  }
}

// Called after Update's test for an empty list, since front and back need an entry. Positions fall
// from first to last: with spacing 20 and a last rest of -300, that end counts as reached from
// -290 down. With a single rest position both ends are reached together there, and both buttons go
// off.
void ScrollRectSnapController::UpdateStepButtons() {
  const float p = Along(Position());
  const float first = snapPositions.front(), last = snapPositions.back();
  const bool atLast = p <= last + spacing * 0.5f, atFirst = p >= first - spacing * 0.5f;
  // A vertical list runs the other way: its last rest position is its first element.
  SetStepButton(forwardButton, !(horizontalList ? atLast : atFirst));
  SetStepButton(backwardButton, !(horizontalList ? atFirst : atLast));
}

// The caller sets buttonPressed first and the coroutine clears it. Until then further presses are
// ignored, and a touch cannot overwrite the target set here.
void ScrollRectSnapController::StepTo(float rest) {
  const Vector3 position = Position();
  newLerpPosition = horizontalList ? Vector3{rest, position.y, 0} : Vector3{position.x, rest, 0};
  lerping = true;
  StartCoroutine(ReleaseStepButtons());
}

void ScrollRectSnapController::BackwardButtonPressed() {
  if (buttonPressed || !content_ || currentCharacter < 1) return;
  buttonPressed = true;
  currentCharacter -= 1;
  StepTo(list_.RestOf(currentCharacter));
}

void ScrollRectSnapController::ForwardButtonPressed() {
  if (buttonPressed || !content_) return;
  const int n = list_.count();
  if (currentCharacter >= n - 1) return;
  buttonPressed = true;
  if (horizontalList) {
    currentCharacter += 1;
    StepTo(snapPositions[static_cast<size_t>(currentCharacter)]);
  } else {
    // Two ahead and read back from the position on the next frames; the
    // rest position aimed at is the next element's.
    currentCharacter += 2;
    // Element e rests at index n - 1 - e. With n = 5 and element 1 current, currentCharacter
    // becomes 3, and index 5 - 3 = 2 is the place of element 2. The test against n - 1 above keeps
    // the index from going below 0.
    StepTo(snapPositions[static_cast<size_t>(n - currentCharacter)]);
  }
}

// Unscaled, like the scroll view: a list in a pop-up over a paused game still steps.
engine::Routine ScrollRectSnapController::ReleaseStepButtons() {
  co_await engine::WaitForSecondsRealtime{kStepButtonSeconds};
  buttonPressed = false;
}
