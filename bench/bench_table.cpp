// bench-table: reads the reports of the benchmark programs and prints each
// figure as min / median / max over its runs with the machine's load over
// them, ours next to the bare program's, and whether the median meets its
// goal.
//   bench-table PROCESS.json FRAME.json...
// PROCESS.json is process-bench's (samples per figure); the FRAME files are
// Google Benchmark reports of frame-bench, whose repetitions and separate
// runs are pooled per benchmark and counter.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace {

// Pools the runs of one figure. A failed run adds to neither list, and a run with unknown load
// adds only its value, so values and load can differ in length and must not be paired by index.
struct Spread {
  std::vector<double> values;  // failed runs (negative) left out
  std::vector<double> load;
  int failed = 0;
  [[nodiscard]] bool empty() const { return values.empty(); }
  // Interpolates between the two nearest sorted values. For 1, 2, 4, 8 and q = 0.5 the position is
  // 1.5, so the result is 2 + (4 - 2) * 0.5 = 3. There must be at least one value, since size() -
  // 1 would wrap on none; Find ensures this by returning null for an empty spread.
  [[nodiscard]] double Quantile(double q) const {
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    const double at = q * static_cast<double>(sorted.size() - 1);
    const size_t low = static_cast<size_t>(at);
    // At q = 1 low is already the last index, so high is held there.
    const size_t high = std::min(low + 1, sorted.size() - 1);
    return sorted[low] + (sorted[high] - sorted[low]) * (at - static_cast<double>(low));
  }
  [[nodiscard]] double min() const { return Quantile(0); }
  [[nodiscard]] double median() const { return Quantile(0.5); }
  [[nodiscard]] double max() const { return Quantile(1); }
  void Add(double value, double machineLoad) {
    // The benchmarks write -1 for a run that gave no result. Counting it apart keeps it from
    // becoming the minimum or dragging the median down.
    if (value < 0) {
      ++failed;
      return;
    }
    values.push_back(value);
    if (machineLoad >= 0) load.push_back(machineLoad);
  }
};

std::map<std::string, Spread> g_spreads;  // figure or "benchmark:counter" -> runs

void ReadProcessReport(const nlohmann::json& report) {
  for (const auto& [name, figure] : report["figures"].items()) {
    const auto& values = figure["values"];
    const auto& load = figure["load"];
    // A value without a matching load entry gets -1, which Add takes as unknown. Samples of the
    // same name from several reports end up in one spread.
    for (size_t i = 0; i < values.size(); ++i) g_spreads[name].Add(values[i], i < load.size() ? load[i].get<double>() : -1);
  }
}

// Real time per iteration goes in as "benchmark:ms", counters under their names.
void ReadFrameReport(const nlohmann::json& report) {
  // The first entry is the one-minute average. A frame report carries one load reading for the
  // whole process, so all its runs share it.
  const double load = report["context"].contains("load_avg") && !report["context"]["load_avg"].empty()
                          ? report["context"]["load_avg"][0].get<double>()
                          : -1;
  for (const auto& entry : report["benchmarks"]) {
    // Repetitions also produce mean, median and similar aggregate entries; pooling those with the
    // single runs would count the same data twice. Entries with an error are dropped here and do
    // not show in the failed count.
    if (entry.value("run_type", "iteration") != "iteration" || entry.contains("error_occurred")) continue;
    const std::string name = entry["run_name"].get<std::string>();
    // Google Benchmark appends settings to the name, so "RoomRedrawOurs/repeats:5" becomes
    // "RoomRedrawOurs", the form the rows in main ask for.
    const std::string benchmark = name.substr(0, name.find('/'));
    const std::string unit = entry.value("time_unit", "ns");
    // Whatever is not s, ms or us is taken as nanoseconds: 2500000 ns * 1e-6 = 2.5 ms.
    const double toMs = unit == "s" ? 1e3 : unit == "ms" ? 1 : unit == "us" ? 1e-3 : 1e-6;
    g_spreads[benchmark + ":ms"].Add(entry["real_time"].get<double>() * toMs, load);
    // Counters sit beside the standard fields in the entry, so they are picked out by their "_ms"
    // ending: "worst_ms" is kept, while "texture_mb_after" is passed over.
    for (const auto& [key, value] : entry.items())
      if (key.size() > 3 && key.compare(key.size() - 3, 3, "_ms") == 0 && value.is_number())
        g_spreads[benchmark + ":" + key].Add(value.get<double>(), load);
  }
}

// A figure that was never recorded and one whose runs all failed both give null, so callers may
// take quantiles of any result that is not null. The pointer refers to the map's own entry and
// stays valid while that entry exists.
const Spread* Find(const std::string& name) {
  const auto it = g_spreads.find(name);
  return it == g_spreads.end() || it->second.empty() ? nullptr : &it->second;
}

std::string Number(double v) {
  char text[32];
  // Three significant digits: 0.12345 prints as 0.123, and 1234.5 as 1.23e+03.
  std::snprintf(text, sizeof text, "%.3g", v);
  return text;
}

std::string Triple(const Spread* s) {
  if (!s) return "n/a";
  std::string text = Number(s->min()) + " / " + Number(s->median()) + " / " + Number(s->max());
  if (s->failed > 0) text += " (" + std::to_string(s->failed) + " failed)";
  return text;
}

std::string Load(const Spread* s) {
  // Values can exist with no known load, and minmax_element must not be dereferenced on an empty
  // list.
  if (!s || s->load.empty()) return "";
  const auto [low, high] = std::minmax_element(s->load.begin(), s->load.end());
  return Number(*low) + "-" + Number(*high);
}

// met: given the medians of ours and plain's; none for a row that only gives context.
void Row(const std::string& figure, const std::string& ours, const std::string& plain, const std::string& unit,
         const std::string& goal, const std::function<std::optional<bool>(double, double)>& met = {}) {
  const Spread* o = Find(ours);
  // An empty name means the row has no plain counterpart and leaves its cell blank; a name that is
  // not found prints "n/a".
  const Spread* p = plain.empty() ? nullptr : Find(plain);
  std::string verdict = "-";
  if (met) {
    // The goal is tested only when every side the row names has data. Without a plain side the
    // second argument is 0, which such goals ignore. The verdict is "-" for no goal, "n/a" for
    // missing data, otherwise "met" or "NOT".
    const std::optional<bool> answer = o && (plain.empty() || p) ? met(o->median(), p ? p->median() : 0) : std::nullopt;
    verdict = !answer ? "n/a" : *answer ? "met" : "NOT";
  }
  std::printf("| %-46s | %-24s | %-24s | %-4s | %-30s | %-4s | %-11s |\n", figure.c_str(), Triple(o).c_str(),
              plain.empty() ? "" : Triple(p).c_str(), unit.c_str(), goal.c_str(), verdict.c_str(), Load(o).c_str());
}

void Gap(const nlohmann::json& report) {
  if (!report.contains("room8_gap_by_mapping")) return;
  std::printf("\nRoom 8 over the bare window, resident MiB by mapping (mean over the rounds), top of the gap:\n");
  for (const auto& m : report["room8_gap_by_mapping"])
    std::printf("  %8.2f  %s\n", m["mib"].get<double>(), m["mapping"].get<std::string>().c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: bench-table PROCESS.json FRAME.json...\n");
    return 2;
  }
  // Keeps the last process report for Gap. It stays null when none was read, and Gap then prints
  // nothing.
  nlohmann::json process;
  for (int i = 1; i < argc; ++i) {
    std::ifstream in(argv[i]);
    // With exceptions turned off, a missing or malformed file comes back as a discarded value, so
    // it is reported and the remaining files are still read.
    const nlohmann::json report = nlohmann::json::parse(in, nullptr, false);
    if (report.is_discarded()) {
      std::fprintf(stderr, "bench-table: %s is not a report\n", argv[i]);
      continue;
    }
    // Reports are told apart by their top-level key, so their order on the command line does not
    // matter.
    if (report.contains("figures")) {
      ReadProcessReport(report);
      process = report;
    } else if (report.contains("benchmarks")) {
      ReadFrameReport(report);
    }
  }
  std::printf("min / median / max over the runs; the verdict is the median's; load: the machine's 1-minute load\n\n");
  std::printf("| %-46s | %-24s | %-24s | %-4s | %-30s | %-4s | %-11s |\n", "figure", "ours", "plain SDL", "unit", "goal",
              "", "load");
  std::printf("|%s|\n", std::string(168, '-').c_str());
  // Builds a goal with a fixed allowance: with over = 0.1 and a plain median of 0.30 s, ours may
  // take up to 0.40 s.
  const auto within = [](double over) {
    return [over](double ours, double plain) -> std::optional<bool> { return ours <= plain + over; };
  };
  // The second and third arguments must match the names process-bench records, letter for letter;
  // a differing name is no error and just shows "n/a".
  Row("launch to the first frame on screen", "launch to the first frame (ours)", "launch to the first frame (plain)", "s",
      "<= plain + 0.1 s", within(0.1));
  Row("launch to home taking taps, first start", "launch to home taking taps, first start (ours)",
      "launch to taking taps (plain)", "s", "<= plain + 0.1 s", within(0.1));
  Row("launch to home taking taps, second start", "launch to home taking taps, second start (ours)",
      "launch to taking taps (plain)", "s", "<= plain + 0.05 s", within(0.05));

  // One clock tick (10 ms) over the three-second read is 0.33 %: the floor.
  for (const char* where : {"home", "map", "paused room"}) {
    // The fixed part matters when the plain program is nearly idle: at a plain 0 % the limit is
    // still 0.34 %, and at 1 % it is 1.54 %.
    Row(std::string("idle CPU, ") + where + " (all threads)", std::string("idle CPU, ") + where, "idle CPU, plain", "%",
        "<= 1.2 x plain (+0.34 % tick)", [](double o, double p) { return o <= 1.2 * p + 0.34; });
    // Here the allowance is one wake-up per second: a plain median of 10 gives a limit of 13.
    Row(std::string("idle wake-ups, ") + where + " (all threads)", std::string("idle wake-ups, ") + where,
        "idle wake-ups, plain", "1/s", "<= 1.2 x plain (+1/s)", [](double o, double p) { return o <= 1.2 * p + 1; });
  }
  // With no goal function these rows only give context, and their verdict stays "-".
  Row("CPU, running room (all threads)", "idle CPU, running room", "idle CPU, plain", "%", "");
  Row("wake-ups, running room (all threads)", "idle wake-ups, running room", "idle wake-ups, plain", "1/s", "");

  Row("RSS in room 8, GPU renderer", "RSS in room 8 (ours, gpu)", "RSS in room 8 (plain)", "MiB", "");
  Row("RSS in room 8, renderer chosen by itself", "RSS in room 8 (ours, auto)", "RSS in room 8 (plain)", "MiB", "");
  Row("texture bytes in room 8, GPU renderer", "texture bytes in room 8 (gpu)", "", "MiB", "");
  const Spread* rss = Find("RSS in room 8 (ours, gpu)");
  const Spread* rawRss = Find("RSS in room 8 (plain)");
  const Spread* textures = Find("texture bytes in room 8 (gpu)");
  // Printed by hand because the figure is a difference of two medians judged against a third,
  // which Row cannot express. With medians of 90 and 60 MiB the excess is 30, and 16 MiB of
  // textures allow 32, so the goal is met. If any of the three is missing, the row is left out.
  if (rss && rawRss && textures) {
    const double over = rss->median() - rawRss->median();
    std::printf("| %-46s | %-24s | %-24s | %-4s | %-30s | %-4s | %-11s |\n", "RSS over the bare window, room 8, GPU",
                Number(over).c_str(), ("textures " + Number(textures->median())).c_str(), "MiB",
                "<= 2 x the texture bytes", over <= 2 * textures->median() ? "met" : "NOT", "");
  }
  Row("heap and anonymous RSS, room 8, GPU", "heap and anonymous RSS in room 8 (ours, gpu)",
      "heap and anonymous RSS in room 8 (plain)", "MiB", "");
  Row("heap and anonymous RSS, room 8, chosen by itself", "heap and anonymous RSS in room 8 (ours, auto)",
      "heap and anonymous RSS in room 8 (plain)", "MiB", "");

  Row("first entry to rooms 2-8, worst frame (software)", "FirstRoomEntryOurs:worst_ms", "", "ms", "<= 16 ms",
      [](double o, double) { return o <= 16; });
  // Compares a full redraw with a bare clear and present: a plain median of 2 ms allows 3 ms.
  Row("room frame redrawn (software)", "RoomRedrawOurs:ms", "ClearPresentPlainSdl:ms", "ms",
      "<= 1.5 x plain clear and present", [](double o, double p) { return o <= 1.5 * p; });
  const Spread* bot = Find("headless bot, all eight rooms");
  // This goal looks at the best run, so the function ignores the medians and reads the spread
  // itself. bot may be null, but Row calls the function only after finding the same figure, so the
  // name here and in Find must stay equal.
  Row("headless bot, all eight rooms", "headless bot, all eight rooms", "", "s", "best <= 0.5 s",
      [bot](double, double) { return bot->min() <= 0.5; });
  Gap(process);
  // The verdicts are only printed; a goal marked "NOT" does not change the exit status.
  return 0;
}
