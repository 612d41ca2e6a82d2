// Frames inside the game, on SDL's offscreen driver (the software renderer,
// no display): the worst frame of the first entry to each of rooms 2 to 8
// (chosen as the map chooses one, then built after the map's delay), with
// the first frame split into building the scene, stepping it, collecting
// its draw list and drawing it (where rasterising and uploading art fall),
// a room's frame redrawn in full, and a bare SDL software renderer's clear
// and present of the same window size next to it. Results are times for
// bench-table; nothing here passes or fails.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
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
#include "frontend/MapScene.h"
#include "state/GameData.h"
#include "state/RoomChoice.h"

namespace {

using Clock = std::chrono::steady_clock;

// This process's resident memory, from /proc; -1 where there is none.
double ResidentMb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return -1;
}

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

constexpr int kSettleFrames = 180;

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
    // As the game does from its start: the art made in spare frame time,
    // long done by the time a player leaves room 1.
    video.PrepareInBackground(engine::ListArtNames(config.artFolder));
    PacedFrames(kSettleFrames);
  }
  double Frame() {
    const Clock::time_point start = Clock::now();
    world->Step(engine::VideoBackend::kFixedStep);
    video.Present(engine::RenderSystem::BuildDrawList(*world));
    return Since(start);
  }
  void PacedFrames(int count) {  // as the game's loop runs them, with the backend's wait and spare time
    for (int i = 0; i < count; ++i) {
      video.WaitFrame();
      Frame();
    }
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

// From choosing the room on the map to its first frames on screen: the
// worst frame. The map waits kPlayDelay between the click and the load; its
// frames, paced as the game's loop paces them, are stood in for by frames of
// the room shown before.
void FirstRoomEntryOurs(benchmark::State& state) {
  Game& game = Game::Get();
  const int mapFrames = static_cast<int>(MapScene::kPlayDelay / engine::VideoBackend::kFixedStep);
  double worst = 0, worstBuild = 0, worstStep = 0, worstList = 0, worstDraw = 0;
  for (auto _ : state) {
    for (int room = 2; room <= 8; ++room) {
      GameData::CurrentLevel = room;
      RoomChoice::Choose(room);
      game.PacedFrames(mapFrames);
      Clock::time_point start = Clock::now();
      engine::SceneManager::LoadScene("Room");
      const double build = Since(start);
      start = Clock::now();
      game.world->Step(engine::VideoBackend::kFixedStep);
      const double step = Since(start);
      start = Clock::now();
      const engine::DrawList list = engine::RenderSystem::BuildDrawList(*game.world);
      const double collect = Since(start);
      start = Clock::now();
      game.video.Present(list);
      const double draw = Since(start);
      const double frame = std::max(step + collect + draw, game.Frames(10));
      worst = std::max({worst, frame, build});  // the load ends a frame of its own
      worstBuild = std::max(worstBuild, build);
      worstStep = std::max(worstStep, step);
      worstList = std::max(worstList, collect);
      worstDraw = std::max(worstDraw, draw);
      state.counters["room" + std::to_string(room) + "_ms"] = frame * 1000;
    }
  }
  state.counters["worst_ms"] = worst * 1000;
  state.counters["build_ms"] = worstBuild * 1000;  // LoadScene, which ends the frame before
  state.counters["first_step_ms"] = worstStep * 1000;
  state.counters["first_list_ms"] = worstList * 1000;
  state.counters["first_draw_ms"] = worstDraw * 1000;  // art made on the way included
  // What the tour of the rooms leaves held.
  state.counters["texture_mb_after"] = static_cast<double>(game.video.textureBytes()) / (1024.0 * 1024.0);
  game.PacedFrames(30);  // the worker's idle moment
  state.counters["rss_mb_after"] = ResidentMb();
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

// A first entry happens once per process: scripts/bench.sh runs it in a
// process of its own per round. The redraw and the bare clear repeat here,
// interleaved by --benchmark_enable_random_interleaving.
BENCHMARK(FirstRoomEntryOurs)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(RoomRedrawOurs)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(ClearPresentPlainSdl)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
