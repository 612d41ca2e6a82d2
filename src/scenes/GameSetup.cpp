/*
 * Fills the world with scene builders, templates, sounds and room pictures, then turns the launch
 * options into a first scene and a room. Start runs the registration before anything else, so the
 * name passed to LoadScene at the end already has a builder. In between it replaces bad options
 * with defaults, lets autoplay override them, and stores the room in two statics that outlive the
 * call.
 */
#include "scenes/GameSetup.h"

#include <string>

#include "frontend/AccessibilitySettings.h"
#include "frontend/DrawingOrder.h"
#include "frontend/sounds/GameSounds.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteCatalog.h"
#include "room/RoomScene.h"
#include "scenes/HomeSceneBuilder.h"
#include "scenes/IntroSceneBuilder.h"
#include "scenes/ItemTemplates.h"
#include "scenes/MapSceneBuilder.h"
#include "scenes/RoomArtPlan.h"
#include "scenes/RoomSceneBuilder.h"
#include "scenes/SplashSceneBuilder.h"
#include "scenes/SurvivingObjects.h"
#include "scenes/ToolTemplates.h"
#include "scenes/bot/AutoplayBot.h"
#include "state/GameData.h"

namespace {

// Bounds both the pictures registered and the room numbers Start accepts.
constexpr int kRooms = 8;
constexpr float kPictureWidth = 1280, kPictureHeight = 840;  // canvas units, as the room lays it out
// Keep in step with the scenes in Register: Start refuses a name missing here even when it has a
// builder.
constexpr const char* kEntryScenes[] = {"Intro", "Splash", "Home", "Map", "Room"};

}  // namespace

void GameSetup::Register() {
  DrawingOrder::Register();
  engine::SceneManager::RegisterScene("Intro", &IntroSceneBuilder::Build);
  engine::SceneManager::RegisterScene("Splash", &SplashSceneBuilder::Build);
  engine::SceneManager::RegisterScene("Home", &HomeSceneBuilder::Build);
  engine::SceneManager::RegisterScene("Map", &MapSceneBuilder::Build);
  engine::SceneManager::RegisterScene("Room", &RoomSceneBuilder::Build);
  ItemTemplates::Register();
  ToolTemplates::Register();
  GameSounds::Register();
  RoomArtPlan::Install();
  // The room pictures, one art per room (assets/art/rooms/Room<N>.svg).
  for (int room = 1; room <= kRooms; ++room) {
    // Room 3, for example, is registered as "BGCompressed/Room3" and drawn from the art
    // "rooms/Room3".
    const std::string name = "Room" + std::to_string(room);
    engine::SpriteCatalog::Register("BGCompressed/" + name,
                                    engine::Sprite::FromArt("rooms/" + name, kPictureWidth, kPictureHeight));
  }
}

bool GameSetup::IsEntryScene(const std::string& scene) {
  // Compares the text exactly, so "room" does not match "Room".
  for (const char* entry : kEntryScenes)
    if (scene == entry) return true;
  return false;
}

void GameSetup::Start(const std::string& scene, int room, bool autoplay, bool tapsOnly) {
  Register();
  AccessibilitySettings::ApplyTextSize();
  std::string first = scene;
  if (!IsEntryScene(first)) {
    engine::Debug::LogError("GameSetup: there is no scene \"" + first + "\" to start in; the intro runs");
    first = kFirstScene;
  }
  if (room < 1 || room > kRooms) {
    engine::Debug::LogError("GameSetup: there is no room " + std::to_string(room) + "; room 1 is played");
    room = 1;
  }
  // Comes after both checks, so a bad scene or room is still logged although autoplay replaces the
  // two values.
  if (autoplay) {
    first = kFirstScene;
    room = 1;
    AutoplayBot::ResetExitCode();
    // Lasts to the end of this block, so the bot wakes with tapsOnly already set.
    engine::BuildScope build;
    engine::GameObject* bot = engine::GameObject::Create("Autoplay");
    engine::GameObject::DontDestroyOnLoad(bot);
    bot->AddComponent<AutoplayBot>()->tapsOnly = tapsOnly;
  }
  // The intro makes the surviving objects itself, as a first scene should.
  if (first != kFirstScene) SurvivingObjects::Create();
  // Both statics take the checked number before the load is requested, whichever scene comes
  // first.
  GameData::CurrentLevel = room;
  RoomScene::selectedRoom = room;
  engine::SceneManager::LoadScene(first);
}
