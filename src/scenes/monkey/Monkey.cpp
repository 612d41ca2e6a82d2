/*
 * Plays a run of random and planned input events against the game and watches rules about its
 * state. The Play coroutine picks an event, notes it in played_ and lets Perform carry it out over
 * several frames. Meanwhile LateUpdate has Look rebuild view_ and targets_ from the live world and
 * passes the view to watch_. Play reads those two members back for its next choice, so it decides
 * on what the last look saw. The run ends once, marked by done_: Play asks to quit with 0 after
 * the last event, Fail with 1 at the first broken rule.
 */
#include "scenes/monkey/Monkey.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "frontend/MenuManager.h"
#include "frontend/ui/ButtonControll.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/QuitRequest.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/Raycaster.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "room/CleaningTool.h"
#include "room/Item.h"
#include "room/RoomScene.h"
#include "room/Tutorial.h"
#include "scenes/bot/BotPointer.h"
#include "state/CoinPurse.h"
#include "state/GameData.h"

using engine::GameObject;
using engine::InputEvent;
using engine::Vector2;

namespace {

// Of the events in a running level; a run keeps one, drawn as it starts:
// with few planned moves levels run out of time, with many they are cleared.
constexpr float kPlannedShares[] = {0.05f, 0.15f, 0.3f};
// Each frame of a planned drag covers a sixteenth of the way.
constexpr int kPlannedDragFrames = 16;
// Random touches leave most levels (home, replay) long before their time is
// up; a patient run mostly waits while a level runs, so its clock runs out
// and the extra-time offer and the lost level come up too.
constexpr float kPatientRunShare = 0.3f;
// The wait replaces planned moves as well as random ones: with a planned share of 0.3, only about
// 0.3 x 0.2 = 0.06 of a patient run's events in a running level are planned moves.
constexpr float kPatientWaitShare = 0.8f;
constexpr int kPatientWaitFrames = 240;

bool Active(const std::string& path) { return GameObject::Find(path) != nullptr; }

// Either blocker is enough. One that is absent or has no CanvasGroup does not count as blocking.
bool Blocked() {
  for (const char* path : {"Canvas/BlockAll", "ForegroundBlockAll"}) {
    GameObject* blocker = GameObject::Find(path);
    const auto* group = blocker ? blocker->GetComponent<engine::CanvasGroup>() : nullptr;
    if (group && group->blocksRaycasts) return true;
  }
  return false;
}

// What a touch at the button's centre would reach first is the button.
bool TakesTouch(GameObject* object) {
  const auto hits = engine::Raycaster::RaycastAll(BotPointer::ToScreen(object->transform()->position()));
  return !hits.empty() && hits.front().gameObject->transform()->IsChildOf(object->transform());
}

// A button a finger slid off is held off only until it is pressed again.
bool LiveButton(GameObject* object) {
  const auto* button = object->GetComponent<engine::Button>();
  if (!button || !button->enabled()) return false;
  const auto* control = object->GetComponent<ButtonControll>();
  return button->interactable || (control && control->holdsButtonOff());
}

// Items and tools count only while their collider is enabled, since without it no touch can land
// on them.
bool Touchable(GameObject* object) {
  if (LiveButton(object)) return true;
  if (!object->GetComponent<Item>() && !object->GetComponent<CleaningTool>()) return false;
  const auto* collider = object->GetComponent<engine::Collider2D>();
  return collider && collider->enabled;
}

// The room's pop-ups under which the level must stand still.
constexpr const char* kPausingPopUps[] = {"Canvas/PopUps/PopUpPause", "Canvas/PopUps/PopUpWatchVideoForTime",
                                          "Canvas/PopUps/PopUpLevelFailed"};
// Two of these are pausing pop-ups too, so while one is open Look sets both pausingPopUp and
// levelOver.
constexpr const char* kLevelEndPopUps[] = {"Canvas/PopUps/PopUpLevelCompleted", "Canvas/PopUps/PopUpLevelFailed",
                                           "Canvas/PopUps/PopUpWatchVideoForTime", "Canvas/PopUps/PopUpWIN"};

}  // namespace

// The object survives scene loads, so a single Play coroutine and its counts span the whole run.
// The event limit must be in place before Start, which launches Play.
void Monkey::Create(uint64_t seed, int events) {
  engine::BuildScope build;
  GameObject* object = GameObject::Create("Monkey");
  GameObject::DontDestroyOnLoad(object);
  Monkey* monkey = object->AddComponent<Monkey>();
  monkey->seed_ = seed;
  monkey->events_ = events;
}

Monkey::Monkey() : watch_(GameData::VideoBonusTime) {}

// roomLoads_ serves as the level's identity: PlannedMove and Look compare it with their own copies
// to notice a new room, even when the same level is replayed.
void Monkey::Awake() {
  sceneLoadedCallback_ = engine::SceneManager::AddSceneLoadedCallback([this](const std::string& scene) {
    scenesReached_.insert(scene);
    if (scene == "Room") ++roomLoads_;
  });
}

void Monkey::Start() {
  // Both draws are made once, so the run keeps one temperament from start to end.
  patient_ = engine::Random::Value() < kPatientRunShare;
  plannedShare_ = kPlannedShares[engine::Random::Range(0, static_cast<int>(std::size(kPlannedShares)))];
  StartCoroutine("Play", Play());
}

void Monkey::OnDestroy() {
  engine::SceneManager::RemoveSceneLoadedCallback(sceneLoadedCallback_);
  // A pause still held in this object's name has to be let go here, as the coroutine that would
  // release it goes with the object.
  if (holdsPause_) engine::World::Current().HoldApplicationPause(this, false);
}

engine::Routine Monkey::Play() {
  // The counter is a member so that Fail can name the event that was under way.
  for (eventNo_ = 1; eventNo_ <= events_; ++eventNo_) {
    MonkeyEvent event = PickEvent(targets_, engine::Screen::width(), engine::Screen::height());
    // A random event is picked first and stands if there is no planned move to replace it.
    if (engine::Random::Value() < plannedShare_)
      if (std::optional<MonkeyEvent> planned = PlannedMove()) event = *planned;
    if (patient_ && LevelRunning() && engine::Random::Value() < kPatientWaitShare) {
      // Starting from a fresh event drops the kind and points of the one picked above.
      event = MonkeyEvent{};
      event.frames = kPatientWaitFrames;
    }
    // Noted before it is performed, so a rule broken halfway through still has its event as the
    // last of the list.
    played_.push_back(Describe(event));
    engine::Debug::Log("Monkey: event " + std::to_string(eventNo_) + ": " + played_.back());
    co_await Perform(event);
    if (done_) co_return;
  }
  done_ = true;
  std::printf("monkey: seed %llu, %d events, %d invariant checks, %d levels ended (%d cleared), %d video rewards, "
              "scenes reached:",
              static_cast<unsigned long long>(seed_), events_, watch_.checks(), levelsEnded_, levelsCleared_, rewards_);
  for (const std::string& scene : scenesReached_) std::printf(" %s", scene.c_str());
  std::printf("\n");
  std::fflush(stdout);
  engine::QuitRequest::Request(0);
}

// Mixes two ages of knowledge: the view_ fields date from the last Look, while the open menu and
// the blockers are read at the moment of the call.
bool Monkey::LevelRunning() const {
  return view_.inLevel && !view_.levelPaused && !view_.levelOver && MenuManager::activeMenu.empty() && !Blocked();
}

std::optional<MonkeyEvent> Monkey::PlannedMove() {
  if (!LevelRunning()) return std::nullopt;
  // A planner keeps refusal counts against objects of its room, so every room load gets a new one.
  if (!planner_ || plannerLoad_ != roomLoads_) {
    planner_ = std::make_unique<BotPlanner>();
    plannerLoad_ = roomLoads_;
  }
  const bool lesson = Tutorial::bTutorial && GameData::TutorialShown == 0;
  const BotAction action = lesson ? planner_->TutorialMove() : planner_->Next();
  if (action.kind == BotAction::Kind::None) return std::nullopt;
  MonkeyEvent event;
  event.from = BotPointer::ToScreen(action.from);
  if (action.kind == BotAction::Kind::Tap) {
    event.kind = MonkeyEvent::Kind::Tap;
    return event;
  }
  // The finger keeps its hold on the carried thing, so the thing lands on the target.
  engine::Vector3 grip;
  // The grip is the finger's distance from the thing's position. Pressed at (3, 1) on a thing at
  // (2, 1), it is (1, 0); to land the thing on (5, 4) the finger must go to (6, 4).
  if (engine::GameObject* carried = action.carried.get()) grip = action.from - carried->transform()->position();
  event.kind = MonkeyEvent::Kind::Drag;
  event.to = BotPointer::ToScreen(action.to + grip);
  event.frames = kPlannedDragFrames;
  return event;
}

// Frames, not seconds: under an application pause scaled time stands still.
engine::Routine Monkey::Perform(MonkeyEvent event) {
  using Kind = MonkeyEvent::Kind;
  const auto send = [](const InputEvent& input) { engine::Input::QueueEvent(input); };
  switch (event.kind) {
    case Kind::Tap:
      send(InputEvent::Down(event.from, kFinger));
      co_await engine::NextFrame{};
      send(InputEvent::Up(event.from, kFinger));
      break;
    case Kind::Drag:
      send(InputEvent::Down(event.from, kFinger));
      for (int i = 1; i <= event.frames; ++i) {
        co_await engine::NextFrame{};
        // Runs from 1/frames to exactly 1, so the last move is already at the end point and the
        // finger lifts there a frame later.
        const float along = static_cast<float>(i) / static_cast<float>(event.frames);
        send(InputEvent::Move(event.from + (event.to - event.from) * along, kFinger));
      }
      co_await engine::NextFrame{};
      send(InputEvent::Up(event.to, kFinger));
      break;
    case Kind::LongPress:
      send(InputEvent::Down(event.from, kFinger));
      for (int i = 0; i < event.frames; ++i) co_await engine::NextFrame{};
      send(InputEvent::Up(event.from, kFinger));
      break;
    case Kind::Back: send(InputEvent::KeyPress(engine::Key::Escape)); break;
    case Kind::Resize: engine::Screen::SetSize(event.width, event.height, 1.0f); break;
    case Kind::FocusLoss:
      engine::World::Current().SendApplicationFocus(false);
      for (int i = 0; i < event.frames; ++i) co_await engine::NextFrame{};
      engine::World::Current().SendApplicationFocus(true);
      break;
    case Kind::ApplicationPause:
      // Set before the wait, because Fail or OnDestroy may cut this coroutine off in the middle
      // and must know there is a hold to release.
      holdsPause_ = true;
      engine::World::Current().HoldApplicationPause(this, true);
      for (int i = 0; i < event.frames; ++i) co_await engine::NextFrame{};
      engine::World::Current().HoldApplicationPause(this, false);
      holdsPause_ = false;
      break;
    case Kind::Wait:
      // Counts from 1 because the frame after the switch supplies the last one: 240 frames are 239
      // here and one there.
      for (int i = 1; i < event.frames; ++i) co_await engine::NextFrame{};
      break;
  }
  // Gives every event at least one frame of its own, so a key press or a resize is not followed by
  // the next event in the same frame.
  co_await engine::NextFrame{};
}

void Monkey::LateUpdate() {
  if (done_) return;
  Look();
  // An empty string means that every rule held.
  if (const std::string broken = watch_.Check(view_); !broken.empty()) Fail(broken);
}

// Rebuilds the picture of the game from scratch, except for what needs a memory: adverts, bought
// time and level ends are found by comparing with the look before. The last... members must
// therefore be updated only after they have been compared.
void Monkey::Look() {
  const std::string& scene = engine::SceneManager::ActiveSceneName();
  RoomScene* room = nullptr;
  GameObject* popUp = nullptr;
  targets_.clear();
  engine::World::Current().ForEachObject([&](GameObject* object) {
    if (!room) room = object->GetComponent<RoomScene>();
    if (!popUp && !MenuManager::activeMenu.empty() && object->name == MenuManager::activeMenu) popUp = object;
    if (Touchable(object)) targets_.push_back(BotPointer::ToScreen(object->transform()->position()));
  }, false);

  // A copy, since v below writes over view_ in place and the level-end and reward counts need the
  // old values.
  const GameView last = view_;
  GameView& v = view_;
  v.seconds = engine::Time::unscaledTime();
  v.applicationPaused = engine::World::Current().applicationPaused();
  v.roomLoads = roomLoads_;
  v.inLevel = scene == "Room" && room && GameData::TotalTasks > 0;
  // A new room load starts the per-level counts again and takes the present state as the baseline,
  // so nothing left from the level before is counted as a change.
  if (levelLoad_ != roomLoads_) {
    levelLoad_ = roomLoads_;
    adverts_ = timeRewards_ = 0;
    lastAdvert_ = Active("TestAdPage");  // one that was up as the level came is not its own
    lastOutOfTime_ = GameData::bOutOfTime;
  }
  const bool advert = Active("TestAdPage");
  // Counts only the step from hidden to shown: an advert that stays up for 100 looks adds one.
  if (advert && !lastAdvert_) ++adverts_;
  // Bought time: out of time no more, and the clock restarted from the bonus
  // (a new level's start clears the flag too, with its own time).
  // (a minute bought with coins is no advert's reward).
  const int balance = CoinPurse::Balance();
  // All four conditions are needed to tell an advert's reward from other restarts. A balance that
  // went from 50 to 30 means the time was paid for, so it does not count.
  if (lastOutOfTime_ && !GameData::bOutOfTime && GameData::TimeLeft == GameData::VideoBonusTime && balance >= lastBalance_)
    ++timeRewards_;
  lastBalance_ = balance;
  lastAdvert_ = advert;
  lastOutOfTime_ = GameData::bOutOfTime;

  v.levelPaused = RoomScene::bPause;
  v.tutorial = Tutorial::bTutorial;
  v.pausingPopUp = false;
  for (const char* path : kPausingPopUps) v.pausingPopUp = v.pausingPopUp || Active(path);
  // With no tasks set up yet this reads 0 >= 0 and is true, which is why level ends are counted
  // only while inLevel holds, as that asks for more than zero tasks.
  v.levelOver = GameData::bOutOfTime || GameData::CompletedTasks >= GameData::TotalTasks;
  for (const char* path : kLevelEndPopUps) v.levelOver = v.levelOver || Active(path);
  v.advertUp = advert;
  v.timeLeft = GameData::TimeLeft;
  v.relaxed = GameData::bRelaxed;
  v.timeTaken = GameData::TimeTaken;
  v.completedTasks = GameData::CompletedTasks;
  v.totalTasks = GameData::TotalTasks;
  v.rewardsGranted = (room ? room->videoBonusHints : 0) + timeRewards_;
  v.advertsShown = adverts_;
  v.inputBlocked = Blocked();
  v.popUp = MenuManager::activeMenu;
  // Both looks must be of the same room load; otherwise the reset counts of a new level would be
  // compared with the old level's.
  if (v.inLevel && last.inLevel && v.roomLoads == last.roomLoads) {
    if (v.levelOver && !last.levelOver) {
      ++levelsEnded_;
      // Running out of time ends a level without clearing it, so this count can stay below
      // levelsEnded_.
      if (v.completedTasks >= v.totalTasks) ++levelsCleared_;
    }
    // Adds only rises: from 2 to 3 adds one, while a fall from 2 to 1 adds nothing and takes
    // nothing back.
    rewards_ += std::max(0, v.rewardsGranted - last.rewardsGranted);
  }
  // A way out may lie in a pop-up opened over this one (more apps over the
  // level's end): any button of the scene's pop-ups that takes a touch.
  v.popUpHasWayOut = false;
  // Searching from the parent takes in the pop-up's siblings; a pop-up without a parent is
  // searched alone.
  const engine::Transform* popUps = popUp ? popUp->transform()->parent() : nullptr;
  if (!popUps && popUp) popUps = popUp->transform();
  if (popUps)
    engine::World::Current().ForEachObject([&](GameObject* object) {
      // The raycast in TakesTouch comes last, so it runs only for live buttons under the pop-ups
      // and no more once one has been found.
      if (!v.popUpHasWayOut && LiveButton(object) && object->transform()->IsChildOf(popUps))
        v.popUpHasWayOut = TakesTouch(object);
    }, false);
}

void Monkey::Fail(const std::string& broken) {
  done_ = true;
  // Stops Play and any Perform it is waiting on, so no further event is sent. A pause begun by
  // Perform then has nobody left to end it, hence the release that follows.
  StopAllCoroutines();
  if (holdsPause_) engine::World::Current().HoldApplicationPause(this, false);
  holdsPause_ = false;
  std::printf("monkey: seed %llu, event %d of %d in %s: %s\nmonkey: the events that led there:\n",
              static_cast<unsigned long long>(seed_), eventNo_, events_,
              engine::SceneManager::ActiveSceneName().c_str(), broken.c_str());
  // Numbers start at 1 to match eventNo_, so the last line printed is the event named in the
  // heading.
  for (size_t i = 0; i < played_.size(); ++i) std::printf("  %zu: %s\n", i + 1, played_[i].c_str());
  std::fflush(stdout);
  engine::Debug::LogError("Monkey: " + broken);
  engine::QuitRequest::Request(1);
}
