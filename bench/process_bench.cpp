// The figures a player notices from outside the game, each next to a bare
// SDL2 program doing the least a window can do (plain-sdl-window) in the
// same run: launch to the first frame, CPU and wake-ups of a quiet screen
// (a paused room, and the home screen with nothing moving), resident memory in room 8 over a raw window next to the
// bytes the game's textures hold, and the headless room bot.
// Needs a display (scripts/bench.sh starts Xvfb) and xdotool for the paused
// room. Results are counters for bench-table; nothing here passes or fails.
// Launch is also timed to the first scene that takes a tap, against the same
// raw first frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <regex>
#include <string>

#include "ChildProcess.h"
#include "platform/storage/Settings.h"

namespace {

const std::string kGame = SR_GAME_EXE;
const std::string kPlain = SR_PLAIN_EXE;
constexpr double kSettle = 4;  // seconds for a window to start and settle before idle is measured
constexpr double kIdleWindow = 5;

// Output files and data folders: SR_BENCH_SCRATCH (bench.sh points it into
// its build folder), else a new temporary folder.
std::filesystem::path Scratch() {
  static const std::filesystem::path folder = [] {
    const char* named = std::getenv("SR_BENCH_SCRATCH");
    return named != nullptr ? std::filesystem::path(named) : bench::FreshFolder("sparkle-rooms-bench");
  }();
  return folder;
}

// The game on a data folder of its own per run, so every run is a first
// run; the bot makes its own.
std::vector<std::string> Game(std::vector<std::string> args) {
  static int runs = 0;
  const std::filesystem::path data = Scratch() / ("data-" + std::to_string(++runs));
  std::filesystem::create_directories(data);
  args.insert(args.begin(), {kGame, "--data-dir", data.string()});
  return args;
}

const std::vector<std::string> kQuietAudio{"SDL_AUDIODRIVER=dummy"};

void ReportWall(benchmark::State& state, const std::vector<std::string>& command) {
  for (auto _ : state) {
    bench::ChildProcess child(command, Scratch() / "out.txt", kQuietAudio);
    const bench::ExitReport report = child.Wait();
    if (report.status != 0) state.SkipWithError("the program failed; see out.txt in the scratch folder");
    state.SetIterationTime(report.wallSeconds);
  }
}

void FirstFrameOurs(benchmark::State& state) {
  ReportWall(state, Game({"--screenshot", (Scratch() / "ours.png").string(), "--seconds", "0.001"}));
}
// The home screen's buttons answer from its first frame. Through the intro
// (whose first frame already takes a tap: it skips) and the splash's second
// it comes later by design, so it is started on directly.
void FirstInteractiveOurs(benchmark::State& state) {
  ReportWall(state, Game({"--scene", "Home", "--screenshot", (Scratch() / "home.png").string(), "--seconds", "0.001"}));
}
void FirstFramePlainSdl(benchmark::State& state) {
  ReportWall(state, {kPlain, "first-frame", (Scratch() / "plain.png").string()});
}
void HeadlessBotOurs(benchmark::State& state) { ReportWall(state, {kGame, "--headless", "--autoplay"}); }

// CPU share and wake-ups of the main thread over kIdleWindow seconds.
void ReportIdle(benchmark::State& state, const bench::ChildProcess& child) {
  const bench::ThreadSample before = child.SampleMainThread();
  bench::SleepSeconds(kIdleWindow);
  const bench::ThreadSample after = child.SampleMainThread();
  state.counters["cpu_percent"] = 100 * (after.cpuSeconds - before.cpuSeconds) / kIdleWindow;
  state.counters["wakeups_per_s"] = static_cast<double>(after.wakeUps - before.wakeUps) / kIdleWindow;
}

// A player who has seen the tutorial, so the pause button answers at once.
std::vector<std::string> GameAfterTutorial(std::vector<std::string> args) {
  std::vector<std::string> command = Game(std::move(args));
  engine::Settings::Open(std::filesystem::path(command[2]) / "settings.db");
  engine::Settings::SetInt("TUTORIAL", 1);
  engine::Settings::Close();
  return command;
}

void IdlePausedRoomOurs(benchmark::State& state) {
  for (auto _ : state) {
    bench::ChildProcess child(GameAfterTutorial({"--room", "1", "--seconds", "60"}), Scratch() / "idle.txt",
                              kQuietAudio);
    bench::SleepSeconds(kSettle);
    // A click on the pause button, as a player would.
    const std::string press = "xdotool search --sync --onlyvisible --pid " + std::to_string(child.pid()) +
                              " windowfocus mousemove --window %1 45 35 click 1 >/dev/null 2>&1";
    if (std::system(press.c_str()) != 0) state.SkipWithError("xdotool could not click in the window");
    bench::SleepSeconds(1.5);  // the pause pop-up's own animation
    ReportIdle(state, child);
    child.Stop();
  }
}

void IdleHomeOurs(benchmark::State& state) {
  for (auto _ : state) {
    bench::ChildProcess child(Game({"--scene", "Home", "--seconds", "60"}), Scratch() / "idle-home.txt", kQuietAudio);
    bench::SleepSeconds(kSettle + 1.5);
    ReportIdle(state, child);
    child.Stop();
  }
}

void IdlePlainSdl(benchmark::State& state) {
  for (auto _ : state) {
    bench::ChildProcess child({kPlain, "idle", "60"}, Scratch() / "idle-plain.txt");
    bench::SleepSeconds(kSettle + 1.5);
    ReportIdle(state, child);
    child.Stop();
  }
}

// Resident memory once the window has settled, and the peak; for the game
// also the bytes its art textures hold, from its memory report at exit.
void MemoryRoom8Ours(benchmark::State& state) {
  for (auto _ : state) {
    const std::filesystem::path report = Scratch() / "memory-report.txt";
    std::filesystem::remove(report);
    bench::ChildProcess child(GameAfterTutorial({"--memory-report", report.string(), "--room", "8", "--seconds", "60"}),
                              Scratch() / "memory.txt", kQuietAudio);
    bench::SleepSeconds(kSettle);
    state.counters["rss_mb"] = child.ResidentMb();
    child.Stop();
    state.counters["peak_rss_mb"] = child.Wait().peakRssMb;
    std::smatch match;
    const std::string text = bench::ReadFile(report);
    if (std::regex_search(text, match, std::regex("^texture_bytes ([0-9]+)")))
      state.counters["texture_mb"] = std::stod(match[1]) / (1024.0 * 1024.0);
    else
      state.SkipWithError("the game wrote no memory report");
  }
}

void MemoryPlainSdl(benchmark::State& state) {
  for (auto _ : state) {
    bench::ChildProcess child({kPlain, "idle", "60"}, Scratch() / "memory-plain.txt");
    bench::SleepSeconds(kSettle);
    state.counters["rss_mb"] = child.ResidentMb();
    child.Stop();
    state.counters["peak_rss_mb"] = child.Wait().peakRssMb;
  }
}

}  // namespace

BENCHMARK(FirstFrameOurs)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(FirstInteractiveOurs)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(FirstFramePlainSdl)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(IdlePausedRoomOurs)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(IdleHomeOurs)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(IdlePlainSdl)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(MemoryRoom8Ours)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(MemoryPlainSdl)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(HeadlessBotOurs)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
