// Values in the settings store, as a damaged or edited file can leave them:
// any int or text under the game's keys, and keys the game never wrote.
// Every typed read the game makes at start-up and after a won room must turn
// them into a state it can run with.
//
// Input: records of [key selector][type][length][bytes]; a selector past the
// game's keys takes the bytes as a key of its own.
#include <cstring>
#include <iterator>
#include <string>

#include "frontend/Rate.h"
#include "frontend/RateSchedule.h"
#include "fuzz/FuzzSupport.h"
#include "platform/storage/Settings.h"
#include "promo/AdIds.h"
#include "state/GameData.h"
#include "state/TutorialState.h"

namespace {

constexpr const char* kKeys[] = {"LastLevel",
                                 "TUTORIAL",
                                 "SoundOn",
                                 "MusicOn",
                                 "LevelReward",
                                 "VremeQuit",
                                 Rate::kStartsKey,
                                 Rate::kRatedKey,
                                 AdIds::kAppIdKey,
                                 AdIds::kBannerIdKey,
                                 AdIds::kInterstitialIdKey,
                                 AdIds::kVideoIdKey,
                                 AdIds::kVideoNetGameIdKey,
                                 AdIds::kVideoNetPlacementKey};

void Store(std::string_view input) {
  size_t at = 0;
  while (at + 3 <= input.size()) {
    const auto selector = static_cast<uint8_t>(input[at]);
    const auto type = static_cast<uint8_t>(input[at + 1]);
    const size_t length = std::min<size_t>(static_cast<uint8_t>(input[at + 2]), input.size() - at - 3);
    const std::string bytes(input.substr(at + 3, length));
    at += 3 + length;
    const std::string key = selector < std::size(kKeys) ? kKeys[selector] : bytes;
    if (type % 2 == 0) {
      int value = 0;
      std::memcpy(&value, bytes.data(), std::min(bytes.size(), sizeof value));
      engine::Settings::SetInt(key, value);
    } else {
      engine::Settings::SetString(key, bytes);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartInput();
  engine::Settings::OpenInMemory();
  Store(fuzz::Bytes(data, size));

  GameData::Init();
  fuzz::Require(GameData::TutorialShown == 0 || GameData::TutorialShown == 1, "the tutorial is shown or not");
  fuzz::Require(TutorialState::bTutorial == (GameData::TutorialShown == 0), "the tutorial runs when not yet shown");

  const AdIds ids = AdIds::Load();
  fuzz::Require(IsPrimaryAppId(ids.adMobAppID), "the app id has the network's form");
  fuzz::Require(IsPrimaryUnitId(ids.bannerAdMobId) && IsPrimaryUnitId(ids.interstitalAdMobId) &&
                    IsPrimaryUnitId(ids.videoAdMobId),
                "every ad unit id has the network's form");
  fuzz::Require(ids.videoNetGameId.empty() || IsVideoNetId(ids.videoNetGameId), "the game id is none or well formed");
  fuzz::Require(IsVideoNetId(ids.videoNetVideoPlacementId), "the placement id is well formed");

  // A start is counted and stored; the home screen's prompt decision reads it back.
  const int start = RateSchedule::RecordStart();
  fuzz::Require(engine::Settings::HasKey(Rate::kStartsKey) && engine::Settings::GetInt(Rate::kStartsKey, 0) == start,
                "a start's count is stored");
  if (RateSchedule::IsDueAtHomeStart())
    fuzz::Require(engine::Settings::GetInt(Rate::kStartsKey, -1) == 0, "a prompt that is due restarts the count");

  // A won newest room: the store never goes below the room reached.
  for (int room = 1; room <= 8; ++room) {
    GameData::CurrentLevel = GameData::LastLevel = room;
    GameData::UnlockLevel();
    fuzz::Require(GameData::LastLevel == std::min(room + 1, 8), "a won newest room opens the next");
    fuzz::Require(engine::Settings::GetInt("LastLevel", 0) >= GameData::LastLevel,
                  "the store keeps the highest room reached");
  }
  GameData::CurrentLevel = GameData::LastLevel = 1;
  engine::Settings::OpenInMemory();
  return 0;
}
