// The art tool (tools/extract_art.mjs) on manifests it must refuse: it
// answers with its own error line and exit status 1, never a JavaScript
// stack trace, and writes nothing. Runs the tool with node on manifests in a
// temporary folder; needs the icon set (npm ci).
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kTool = fs::path(SR_SOURCE_DIR) / "tools/extract_art.mjs";
const fs::path kIconSet = fs::path(SR_SOURCE_DIR) / "node_modules/@iconify-json/fluent-emoji-flat/icons.json";

struct ToolRun {
  int status = -1;
  std::string output;  // stdout and stderr together
};

class ExtractArt : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(kIconSet)) GTEST_SKIP() << "icon set not installed (npm ci)";
    std::string pattern = (fs::temp_directory_path() / "sr-extract-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
  }
  void TearDown() override {
    if (!folder.empty()) fs::remove_all(folder);
  }

  ToolRun Extract(const std::string& manifest) {
    const fs::path file = folder / "items.json";
    std::ofstream(file) << manifest;
    const std::string command = std::string("'") + SR_NODE + "' '" + kTool.string() + "' --manifest '" +
                                file.string() + "' --icons '" + kIconSet.string() + "' --out '" +
                                (folder / "art").string() + "' 2>&1";
    ToolRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 4096> chunk;
    while (fgets(chunk.data(), chunk.size(), pipe) != nullptr) run.output += chunk.data();
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
  }

  fs::path folder;
};

std::string NestedOverlays(int depth) {
  std::string entry;
  for (int i = 0; i < depth; ++i) entry += R"({"icon": "candle", "overlay": )";
  entry += R"({"icon": "candle"})";
  entry += std::string(depth, '}');
  return R"({"Deep": )" + entry + "}";
}

// A manifest of `count` plain candles.
std::string ManyNames(int count) {
  std::string manifest = "{";
  for (int i = 0; i < count; ++i) manifest += (i > 0 ? "," : "") + std::string("\"Candle") + std::to_string(i) + "\": {\"icon\": \"candle\"}";
  return manifest + "}";
}

}  // namespace

TEST_F(ExtractArt, PaintsAGoodManifest) {
  const ToolRun run = Extract(R"({"Candle": {"icon": "candle", "overlay": {"icon": "candle", "scale": 0.5}}})");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(fs::is_regular_file(folder / "art" / "Candle.svg"));
}

TEST_F(ExtractArt, RefusesBadEntriesInItsOwnWords) {
  const struct {
    std::string manifest;
    std::string says;
  } cases[] = {
      // Names every JavaScript object answers to are not icons of the set.
      {R"({"A": {"icon": "valueOf"}})", R"(icon "valueOf" is not in the icon set)"},
      {R"({"A": {"icon": "__proto__"}})", R"(icon "__proto__" is not in the icon set)"},
      {R"({"A": {"icon": "constructor"}})", R"(icon "constructor" is not in the icon set)"},
      // A value this large was once written into the picture as "Infinity".
      {R"({"A": {"icon": "candle", "rotate": -1e308}})", R"("rotate" must be a number within)"},
      {R"({"A": {"icon": "candle", "offset": [1e308, 0]}})", R"("offset" must be [dx, dy] within)"},
      // Thousands of nested overlays once overflowed the stack.
      {NestedOverlays(3000), "nest deeper than 32"},
      // Counts are checked before any entry is painted.
      {ManyNames(1025), "has 1025 names, more than 1024"},
      {R"({"A": {"icon": "candle", "overlay": ["a", "b", "c", "d", "e", "f", "g", "h", "i"]}})",
       "9 overlays, more than 8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.manifest.substr(0, 80));
    const ToolRun run = Extract(c.manifest);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("extract_art: error: "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("    at "), std::string::npos) << "a stack trace: " << run.output;
    EXPECT_FALSE(fs::exists(folder / "art"));
  }
}
