// Frames inside the game, on SDL's offscreen driver (the software renderer,
// no display): the worst frame of the first entry to each of rooms 2 to 8,
// a room's frame redrawn in full, and a bare SDL software renderer's clear
// and present of the same window size next to it. Results are times for
// bench-table; nothing here passes or fails.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>

#include "app/ArtFolder.h"
#include "platform/backend/sdl/SdlVideoBackend.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/input/EventSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/storage/Settings.h"
#include "platform/ui/LayoutSystem.h"
#include "room/RoomScene.h"
#include "scenes/GameSetup.h"
#include "state/GameData.h"

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// One window and world for every benchmark here, in room 1 to begin with.
struct Game {
  engine::SdlVideoBackend video;
  std::unique_ptr<engine::World> world;

  Game() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Debug::SetMinimumEcho(engine::LogLevel::Error);
    engine::Settings::OpenInMemory();
    engine::VideoConfig config;
    config.artFolder = engine::FindArtFolder();
    if (!video.Open(config)) std::abort();
    world = std::make_unique<engine::World>();
    engine::EventSystem::Install(*world);
    engine::LayoutSystem::Install(*world);
    GameSetup::Start("Room", 1, false);
    Frames(30);
  }
  double Frame() {
    const Clock::time_point start = Clock::now();
    world->Step(engine::VideoBackend::kFixedStep);
    video.Present(engine::RenderSystem::BuildDrawList(*world));
    return Since(start);
  }
  double Frames(int count) {  // the slowest of them
    double worst = 0;
    for (int i = 0; i < count; ++i) worst = std::max(worst, Frame());
    return worst;
  }
  static Game& Get() {
    static Game game;
    return game;
  }
};

// From asking for the room to its first frames on screen: the worst frame.
void FirstRoomEntryOurs(benchmark::State& state) {
  Game& game = Game::Get();
  double worst = 0;
  for (auto _ : state) {
    for (int room = 2; room <= 8; ++room) {
      GameData::CurrentLevel = room;
      RoomScene::selectedRoom = room;
      engine::SceneManager::LoadScene("Room");
      const double frame = game.Frames(10);
      worst = std::max(worst, frame);
      state.counters["room" + std::to_string(room) + "_ms"] = frame * 1000;
    }
  }
  state.counters["worst_ms"] = worst * 1000;
}

// The same room frame drawn again and again: a list that differs by an
// invisible item each time, so nothing is skipped as unchanged.
void RoomRedrawOurs(benchmark::State& state) {
  Game& game = Game::Get();
  const engine::DrawList list = engine::RenderSystem::BuildDrawList(*game.world);
  engine::DrawList other = list;
  engine::DrawItem nothing;
  nothing.kind = engine::DrawItem::Kind::SolidRect;
  nothing.color = engine::Color::Clear();
  other.items.push_back(nothing);
  bool flip = false;
  for (auto _ : state) {
    game.video.Present(flip ? other : list);
    flip = !flip;
  }
}

void ClearPresentPlainSdl(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("plain", 0, 0, 1280, 720, 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer == nullptr) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  for (auto _ : state) {
    SDL_SetRenderDrawColor(renderer, 250, 244, 236, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
}

}  // namespace

BENCHMARK(FirstRoomEntryOurs)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(RoomRedrawOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(ClearPresentPlainSdl)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
