// bench-table: reads the JSON reports of the benchmark programs and prints
// each figure as ours, plain SDL's, the ratio and whether it meets its goal.
//   bench-table REPORT.json...
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <nlohmann/json.hpp>
#include <string>

namespace {

using Results = std::map<std::string, nlohmann::json>;  // benchmark name -> its entry

// Gives -1 when the benchmark did not run or lacks the counter; Row shows negative figures as n/a.
double Field(const Results& results, const std::string& benchmark, const std::string& field) {
  const auto it = results.find(benchmark);
  if (it == results.end() || !it->second.contains(field)) return -1;
  return it->second[field].get<double>();
}

// real_time in the report's own unit, as seconds.
double Seconds(const Results& results, const std::string& benchmark) {
  const auto it = results.find(benchmark);
  if (it == results.end()) return -1;
  const std::string unit = it->second.value("time_unit", "ns");
  // A real_time of 250 in ms becomes 0.25 s. A unit other than s, ms or us counts as nanoseconds.
  const double scale = unit == "s" ? 1 : unit == "ms" ? 1e-3 : unit == "us" ? 1e-6 : 1e-9;
  return it->second["real_time"].get<double>() * scale;
}

// met: none for a row that only gives context to another.
void Row(const char* figure, double ours, double plain, const char* unit, std::optional<bool> met,
         const std::string& goal) {
  const auto value = [](double v) {
    char text[32];
    if (v < 0) return std::string("n/a");
    std::snprintf(text, sizeof text, "%.3g", v);
    return std::string(text);
  };
  // Dividing needs a real figure of ours and a plain one above zero, which rules out both the -1
  // marker and a division by zero.
  const std::string ratio = ours >= 0 && plain > 0 ? value(ours / plain) : "-";
  // A missing figure of ours is tested before the verdict is read, because -1 would pass a "no
  // more than" goal.
  std::printf("| %-44s | %10s | %10s | %-5s | %6s | %-34s | %-4s |\n", figure, value(ours).c_str(),
              value(plain).c_str(), unit, ratio.c_str(), goal.c_str(), !met ? "-" : ours < 0 ? "n/a" : *met ? "met" : "NOT");
}

}  // namespace

int main(int argc, char** argv) {
  Results results;
  for (int i = 1; i < argc; ++i) {
    std::ifstream in(argv[i]);
    // With exceptions turned off, a missing or malformed file gives a discarded value, so it is
    // skipped and the other reports still count.
    const nlohmann::json report = nlohmann::json::parse(in, nullptr, false);
    if (report.is_discarded() || !report.contains("benchmarks")) {
      std::fprintf(stderr, "bench-table: %s is not a benchmark report\n", argv[i]);
      continue;
    }
    for (const auto& entry : report["benchmarks"]) {
      // Run names carry settings after a slash: "FirstFrameOurs/iterations:3" is stored as
      // "FirstFrameOurs". Without a slash the whole name is kept. When a name comes up again, the
      // later entry replaces the earlier one.
      const std::string name = entry["run_name"].get<std::string>();
      results[name.substr(0, name.find('/'))] = entry;
    }
  }
  std::printf("| %-44s | %10s | %10s | %-5s | %6s | %-34s | %-4s |\n", "figure", "ours", "plain SDL", "unit", "ratio",
              "goal", "");
  std::printf("|%s|\n", std::string(140, '-').c_str());

  // The plain first frame is the reference for both launch rows. These goals are differences, not
  // ratios: 0.42 s against 0.35 s is 0.07 s over and meets the first one.
  const double first = Seconds(results, "FirstFrameOurs"), rawFirst = Seconds(results, "FirstFramePlainSdl");
  Row("launch to the first frame", first, rawFirst, "s", first - rawFirst <= 0.1, "<= plain + 0.1 s");
  const double home = Seconds(results, "FirstInteractiveOurs");
  Row("launch to home taking taps (--scene Home)", home, rawFirst, "s", home - rawFirst <= 0.3, "<= plain + 0.3 s");

  // The plain window's idle figures serve the paused room and the home screen alike.
  const double cpu = Field(results, "IdlePausedRoomOurs", "cpu_percent");
  const double rawCpu = Field(results, "IdlePlainSdl", "cpu_percent");
  // One clock tick (10 ms) over the five-second window is 0.2 %: the floor.
  Row("idle CPU, paused room (main thread)", cpu, rawCpu, "%", cpu <= 1.2 * rawCpu + 0.2,
      "<= 1.2 x plain (+0.2 % tick floor)");
  // The extra 1/s keeps the goal reachable when the plain window hardly wakes: at 2/s the limit is
  // 1.2 * 2 + 1 = 3.4/s.
  const double wake = Field(results, "IdlePausedRoomOurs", "wakeups_per_s");
  const double rawWake = Field(results, "IdlePlainSdl", "wakeups_per_s");
  Row("idle wake-ups, paused room (main thread)", wake, rawWake, "1/s", wake <= 1.2 * rawWake + 1,
      "<= 1.2 x plain (+1/s)");
  const double homeCpu = Field(results, "IdleHomeOurs", "cpu_percent");
  Row("idle CPU, home screen (main thread)", homeCpu, rawCpu, "%", homeCpu <= 1.2 * rawCpu + 0.2,
      "<= 1.2 x plain (+0.2 % tick floor)");
  const double homeWake = Field(results, "IdleHomeOurs", "wakeups_per_s");
  Row("idle wake-ups, home screen (main thread)", homeWake, rawWake, "1/s", homeWake <= 1.2 * rawWake + 1,
      "<= 1.2 x plain (+1/s)");

  // Peak and settled memory are context rows without a verdict; the goal is set on the difference
  // below.
  const double peak = Field(results, "MemoryRoom8Ours", "peak_rss_mb");
  const double rawPeak = Field(results, "MemoryPlainSdl", "peak_rss_mb");
  Row("peak RSS, room 8 (start-up included)", peak, rawPeak, "MB", std::nullopt, "");
  const double rss = Field(results, "MemoryRoom8Ours", "rss_mb");
  const double rawRss = Field(results, "MemoryPlainSdl", "rss_mb");
  const double textures = Field(results, "MemoryRoom8Ours", "texture_mb");
  // Subtracting a -1 marker would give a believable number, so both readings must exist. With 180
  // MB against 60 MB, over is 120; 100 MB of textures allow 130, so the goal is met. The plain
  // column of that row holds the texture size, which makes its ratio 1.2.
  const double over = rss >= 0 && rawRss >= 0 ? rss - rawRss : -1;
  Row("RSS in room 8, settled", rss, rawRss, "MB", std::nullopt, "");
  Row("RSS over a raw window, room 8 (vs textures)", over, textures, "MB", over <= 1.3 * textures,
      "<= 1.3 x the texture bytes");

  const double entry = Field(results, "FirstRoomEntryOurs", "worst_ms");
  // There is no plain counterpart, so -1 prints n/a and leaves the ratio as a dash.
  Row("first entry to rooms 2-8, worst frame", entry, -1, "ms", entry <= 16, "<= 16 ms");

  // Seconds are turned into milliseconds to suit the row. A missing result becomes -1000, still
  // negative and so still n/a.
  const double redraw = Seconds(results, "RoomRedrawOurs") * 1000;
  const double clear = Seconds(results, "ClearPresentPlainSdl") * 1000;
  Row("software frame of a room, redrawn", redraw, clear, "ms", redraw <= 1.5 * clear,
      "<= 1.5 x plain clear and present");

  const double bot = Seconds(results, "HeadlessBotOurs");
  Row("headless bot, all eight rooms", bot, -1, "s", bot <= 1, "<= 1 s");
  // The exit code is 0 even when goals are not met or a report was skipped; the verdicts are only
  // in the table.
  return 0;
}
