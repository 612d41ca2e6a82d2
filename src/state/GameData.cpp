// GameData: the four progress operations. Every write to the store is saved
// at once, so a crash right after a won room keeps the progress.
#include "state/GameData.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/storage/Settings.h"
#include "state/PlayPreferences.h"
#include "state/StoredInt.h"
#include "state/TutorialState.h"

namespace {
constexpr const char* kLastLevelKey = "LastLevel";
constexpr const char* kTutorialKey = "TUTORIAL";
constexpr int kRoomCount = 8;
constexpr int kBaseSeconds = 300;
constexpr int kSecondsLessPerRoom = 15;
}  // namespace

void GameData::Init() {
  bOutOfTime = false;
  const int stored = engine::Settings::GetInt(kTutorialKey, 0);
  TutorialShown = std::clamp(stored, 0, 1);
  if (TutorialShown != stored)
    engine::Debug::LogWarning("GameData: stored TUTORIAL " + std::to_string(stored) + " read as " +
                              std::to_string(TutorialShown));
  TutorialState::bTutorial = TutorialShown <= 0;
  TutorialState::TutorialPhase = LessonPhase::none;
}

void GameData::SetNewLevel() {
  bOutOfTime = false;
  int room = CurrentLevel;
  if (room < 1 || room > kRoomCount) {
    room = std::clamp(room, 1, kRoomCount);
    engine::Debug::LogWarning("GameData: CurrentLevel " + std::to_string(CurrentLevel) +
                              " is no room; timing it as room " + std::to_string(room));
  }
  TimeLeft = RoomSeconds(room);
  HintsLeft = 3;
  VideoHints = 2;
  CompletedTasks = 0;
  TimeTaken = 0;
  // Taken once here: a switch made while the room runs applies from the next.
  bRelaxed = PlayPreferences::RelaxedMode();
}

int GameData::RoomSeconds(int room) { return kBaseSeconds - kSecondsLessPerRoom * std::clamp(room, 1, kRoomCount); }

void GameData::UnlockLevel() {
  // Only winning the newest room opens one more; replays and room 8 open nothing.
  if (CurrentLevel == LastLevel && LastLevel <= kRoomCount - 1) LastLevel += 1;
  // The store keeps the highest room ever reached, so a run that restarted
  // from room 1 must never lower it.
  if (engine::Settings::GetInt(kLastLevelKey, 1) < LastLevel) {
    engine::Settings::SetInt(kLastLevelKey, LastLevel);
    engine::Settings::Save();
  }
}

int GameData::StoredLastLevel() { return ReadStoredInt(kLastLevelKey, 1, kRoomCount, 1); }

void GameData::TuturialOver() {
  TutorialShown = 1;
  engine::Settings::SetInt(kTutorialKey, 1);
  engine::Settings::Save();
}
