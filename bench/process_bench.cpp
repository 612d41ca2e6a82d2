// process-bench: the figures a player notices from outside the game, each
// next to the bare SDL2 program (plain-sdl-window) in the same rounds, so a
// busy moment of the machine falls on both: one round runs every subject
// once, and the rounds repeat. Every sample is kept with the machine's load
// at that moment; bench-table prints min / median / max and judges by the
// median.
//   process-bench ROUNDS REPORT.json
//
// launch      spawn to the first frame the X server holds (a pixel on the
//             window's middle row or column that is not black), from the
//             plain start (the intro) and the bare program's start;
// taking taps spawn to the first frame that answers a press held on the
//             window since it was mapped: the Play button's pressed tint on
//             `--scene Home` (a fresh data folder, then the same one again:
//             the second start), the bare program's press colour;
// idle        CPU and wake-ups of every thread over a quiet stretch: home,
//             the map, a paused room, a running room (context: its clock
//             ticks), the bare program;
// memory      resident memory per mapping in room 8 (the GPU renderer, and
//             the one chosen by itself) and in the bare window, with the
//             bytes the game's art textures hold (its memory report); the gap per
//             mapping is the GPU renderer's, like for like with the bare one;
// bot         the headless bot over all eight rooms.
// Needs a display (scripts/bench.sh starts Xvfb). Nothing here passes or fails.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "XScreenProbe.h"
#include "platform/storage/Settings.h"

namespace {

const std::string kGame = SR_GAME_EXE;
const std::string kPlain = SR_PLAIN_EXE;
constexpr double kSettle = 3;      // seconds for a window to start and settle before idle is read
constexpr double kIdleWindow = 3;  // seconds of idle read
constexpr double kGiveUp = 15;     // a launch not seen by then counts as failed
const std::vector<std::string> kQuietAudio{"SDL_AUDIODRIVER=dummy"};

// Where the bench presses: the Play button's green right of its label (inside
// the button while it shrinks under the finger), the pause button, and
// anywhere on the bare window.
constexpr int kPlayX = 760, kPlayY = 345;
constexpr int kPauseX = 45, kPauseY = 35;
constexpr int kPlainX = 640, kPlainY = 360;
const bench::Rgb kPlainPressed{40, 120, 200};

std::filesystem::path g_scratch;

std::filesystem::path NewDataFolder() {
  static int made = 0;
  std::filesystem::path folder = g_scratch / ("data-" + std::to_string(++made));
  std::filesystem::create_directories(folder);
  return folder;
}

std::vector<std::string> Game(const std::filesystem::path& data, std::vector<std::string> args) {
  args.insert(args.begin(), {kGame, "--data-dir", data.string()});
  return args;
}

// A player who has seen the tutorial, so the pause button answers at once.
std::filesystem::path DataAfterTutorial() {
  const std::filesystem::path data = NewDataFolder();
  engine::Settings::Open(data / "settings.db");
  engine::Settings::SetInt("TUTORIAL", 1);
  engine::Settings::Close();
  return data;
}

struct Samples {
  std::string unit;
  std::vector<double> values, load;
  void Add(double value) {
    values.push_back(value);
    load.push_back(bench::LoadAverage());
  }
};
std::map<std::string, Samples> g_figures;

void Record(const std::string& figure, const std::string& unit, double value) {
  Samples& samples = g_figures[figure];
  samples.unit = unit;
  samples.Add(value);
}

unsigned long WaitForWindow(bench::XScreenProbe& probe, const bench::ChildProcess& child) {
  for (;;) {
    if (const unsigned long window = probe.FindWindow(child.pid())) return window;
    if (child.SecondsSinceStart() > kGiveUp) return 0;
    bench::SleepSeconds(0.001);
  }
}

// Seconds from spawn until done(window) holds; -1 when it never did. The
// window is looked up afresh each time: making a GPU renderer may replace
// the first window the program mapped with a new one.
double SecondsUntil(bench::XScreenProbe& probe, const bench::ChildProcess& child,
                    const std::function<bool(unsigned long)>& done) {
  while (child.SecondsSinceStart() < kGiveUp) {
    const unsigned long window = probe.FindWindow(child.pid());
    if (window != 0 && done(window)) return child.SecondsSinceStart();
    bench::SleepSeconds(0.001);
  }
  return -1;
}

double FirstFrame(bench::XScreenProbe& probe, const std::vector<std::string>& command) {
  bench::ChildProcess child(command, g_scratch / "launch.txt", kQuietAudio);
  return SecondsUntil(probe, child, [&](unsigned long w) { return probe.ShowsAnything(w); });
}

// The press is held from the moment a window is mapped, as a finger that is
// already down (pressed again on a window that replaces it); the figure is
// when the frame that answers it is seen. SDL on X11 drops a click it reads
// in the same moment as the window's first focus (a desktop's
// click-to-focus); a phone has no such thing, so both programs are told to
// take it.
double TakingTaps(bench::XScreenProbe& probe, const std::vector<std::string>& command, int x, int y,
                  bench::Rgb pressed) {
  std::vector<std::string> env = kQuietAudio;
  env.emplace_back("SDL_MOUSE_FOCUS_CLICKTHROUGH=1");
  bench::ChildProcess child(command, g_scratch / "taps.txt", env);
  unsigned long pressedOn = 0;
  const double seen = SecondsUntil(probe, child, [&](unsigned long w) {
    if (w != pressedOn) {
      if (pressedOn != 0) probe.Release();
      probe.Press(w, x, y);
      pressedOn = w;
    }
    const std::optional<bench::Rgb> pixel = probe.PixelAt(w, x, y);
    return pixel && pixel->Near(pressed);
  });
  if (pressedOn != 0) probe.Release();
  return seen;
}

// What the Play button looks like held down, from a settled home screen.
bench::Rgb PlayPressedLook(bench::XScreenProbe& probe) {
  bench::ChildProcess child(Game(NewDataFolder(), {"--scene", "Home", "--seconds", "30"}), g_scratch / "calibrate.txt",
                            kQuietAudio);
  if (WaitForWindow(probe, child) == 0) throw std::runtime_error("the game showed no window");
  bench::SleepSeconds(kSettle);
  const unsigned long window = probe.FindWindow(child.pid());
  const std::optional<bench::Rgb> up = probe.PixelAt(window, kPlayX, kPlayY);
  probe.Press(window, kPlayX, kPlayY);
  bench::SleepSeconds(0.5);
  const std::optional<bench::Rgb> down = probe.PixelAt(window, kPlayX, kPlayY);
  probe.Release();
  if (!up || !down || up->Near(*down)) throw std::runtime_error("the Play button shows no pressed look to wait for");
  std::printf("process-bench: Play reads %d,%d,%d, held down %d,%d,%d\n", up->r, up->g, up->b, down->r, down->g, down->b);
  return *down;
}

struct Idle {
  double cpuPercent = -1, wakeUpsPerSecond = -1;
};

// prepare runs once the window has settled (a press on the pause button).
Idle ReadIdle(bench::XScreenProbe& probe, const std::vector<std::string>& command,
              const std::function<void(unsigned long)>& prepare = {}) {
  bench::ChildProcess child(command, g_scratch / "idle.txt", kQuietAudio);
  if (WaitForWindow(probe, child) == 0) return {};
  bench::SleepSeconds(kSettle);
  if (prepare) {
    prepare(probe.FindWindow(child.pid()));
    bench::SleepSeconds(1.5);  // a pop-up's own animation
  }
  const bench::ThreadSample before = child.SampleAllThreads();
  bench::SleepSeconds(kIdleWindow);
  const bench::ThreadSample after = child.SampleAllThreads();
  return {100 * (after.cpuSeconds - before.cpuSeconds) / kIdleWindow,
          static_cast<double>(after.wakeUps - before.wakeUps) / kIdleWindow};
}

void RecordIdle(const std::string& where, const Idle& idle) {
  Record("idle CPU, " + where, "%", idle.cpuPercent);
  Record("idle wake-ups, " + where, "1/s", idle.wakeUpsPerSecond);
}

// Resident MiB per mapping, summed over the rounds, for the gap's top list
// (the game with the GPU renderer, as the bare program draws).
std::map<std::string, double> g_oursByMapping, g_plainByMapping;

// ours: the game with that --renderer; empty: the bare program.
void ReadMemory(bench::XScreenProbe& probe, const std::string& renderer) {
  const bool ours = !renderer.empty();
  const std::filesystem::path out = g_scratch / (ours ? "memory.txt" : "memory-plain.txt");
  const std::filesystem::path report = g_scratch / "memory-report.txt";
  std::filesystem::remove(report);
  const std::vector<std::string> command =
      ours ? Game(DataAfterTutorial(),
                  {"--memory-report", report.string(), "--renderer", renderer, "--room", "8", "--seconds", "60"})
           : std::vector<std::string>{kPlain, "60"};
  bench::ChildProcess child(command, out, kQuietAudio);
  if (WaitForWindow(probe, child) == 0) return;
  bench::SleepSeconds(kSettle + 1);
  const std::map<std::string, double> mappings = child.ResidentByMapping();
  double total = 0, heap = 0;
  for (const auto& [name, mb] : mappings) {
    total += mb;
    if (name == "[heap]" || name == "[anonymous]") heap += mb;
    if (renderer != "auto") (ours ? g_oursByMapping : g_plainByMapping)[name] += mb;
  }
  child.Stop();
  const std::string who = ours ? "ours, " + renderer : "plain";
  Record("RSS in room 8 (" + who + ")", "MiB", total);
  Record("heap and anonymous RSS in room 8 (" + who + ")", "MiB", heap);
  if (!ours) return;
  std::smatch match;
  const std::string text = bench::ReadFile(report);
  if (std::regex_search(text, match, std::regex("^texture_bytes ([0-9]+)")))
    Record("texture bytes in room 8 (" + renderer + ")", "MiB", std::stod(match[1]) / (1024.0 * 1024.0));
}

double BotSeconds() {
  bench::ChildProcess child({kGame, "--headless", "--autoplay"}, g_scratch / "bot.txt");
  const bench::ExitReport report = child.Wait();
  return report.status == 0 ? report.wallSeconds : -1;
}

void Round(bench::XScreenProbe& probe, bench::Rgb playPressed) {
  Record("launch to the first frame (ours)", "s", FirstFrame(probe, Game(NewDataFolder(), {"--seconds", "30"})));
  Record("launch to the first frame (plain)", "s", FirstFrame(probe, {kPlain, "30"}));

  const std::filesystem::path home = NewDataFolder();
  Record("launch to home taking taps, first start (ours)", "s",
         TakingTaps(probe, Game(home, {"--scene", "Home", "--seconds", "30"}), kPlayX, kPlayY, playPressed));
  Record("launch to home taking taps, second start (ours)", "s",
         TakingTaps(probe, Game(home, {"--scene", "Home", "--seconds", "30"}), kPlayX, kPlayY, playPressed));
  Record("launch to taking taps (plain)", "s", TakingTaps(probe, {kPlain, "30"}, kPlainX, kPlainY, kPlainPressed));

  RecordIdle("home", ReadIdle(probe, Game(NewDataFolder(), {"--scene", "Home", "--seconds", "60"})));
  RecordIdle("map", ReadIdle(probe, Game(NewDataFolder(), {"--scene", "Map", "--seconds", "60"})));
  RecordIdle("paused room", ReadIdle(probe, Game(DataAfterTutorial(), {"--room", "1", "--seconds", "60"}),
                                     [&](unsigned long window) {
                                       probe.Press(window, kPauseX, kPauseY);
                                       bench::SleepSeconds(0.05);
                                       probe.Release();
                                     }));
  RecordIdle("running room", ReadIdle(probe, Game(DataAfterTutorial(), {"--room", "1", "--seconds", "60"})));
  RecordIdle("plain", ReadIdle(probe, {kPlain, "60"}));

  ReadMemory(probe, "gpu");
  ReadMemory(probe, "auto");
  ReadMemory(probe, "");
  Record("headless bot, all eight rooms", "s", BotSeconds());
}

void WriteReport(const std::filesystem::path& file, int rounds) {
  nlohmann::json report;
  for (const auto& [name, samples] : g_figures)
    report["figures"][name] = {{"unit", samples.unit}, {"values", samples.values}, {"load", samples.load}};
  std::vector<std::pair<double, std::string>> gap;
  for (const auto& [name, mb] : g_oursByMapping) {
    const auto plain = g_plainByMapping.find(name);
    gap.emplace_back((mb - (plain == g_plainByMapping.end() ? 0 : plain->second)) / rounds, name);
  }
  std::sort(gap.rbegin(), gap.rend());
  for (size_t i = 0; i < gap.size() && i < 12; ++i)
    report["room8_gap_by_mapping"].push_back({{"mapping", gap[i].second}, {"mib", gap[i].first}});
  std::ofstream(file) << report.dump(1) << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || std::atoi(argv[1]) < 1) {
    std::fprintf(stderr, "usage: process-bench ROUNDS REPORT.json\n");
    return 2;
  }
  const int rounds = std::atoi(argv[1]);
  const char* scratch = std::getenv("SR_BENCH_SCRATCH");
  g_scratch = scratch != nullptr ? std::filesystem::path(scratch) : bench::FreshFolder("sparkle-rooms-bench");
  try {
    bench::XScreenProbe probe;
    const bench::Rgb playPressed = PlayPressedLook(probe);
    for (int round = 1; round <= rounds; ++round) {
      std::printf("process-bench: round %d of %d\n", round, rounds);
      std::fflush(stdout);
      Round(probe, playPressed);
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "process-bench: %s\n", error.what());
    return 1;
  }
  WriteReport(argv[2], rounds);
  return 0;
}
