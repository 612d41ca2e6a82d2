// The item art manifest (assets/items.json) against the room catalogue: every
// template name a room can ask for (item names, their tidy "_B" names and the
// alternative names of PREFAB2) and every fixed tool and button picture has
// art; every picture file and reference the manifest names exists; tidy and
// untidy versions differ. When the build has extracted the art, the same
// names are checked on the extracted files. Reads files under SR_SOURCE_DIR
// and SR_BINARY_DIR; the icon-set check needs node_modules (npm ci).
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "state/ItemNames.h"
#include "state/ItemsData.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kAssets = fs::path(SR_SOURCE_DIR) / "assets";
const fs::path kIconSet = fs::path(SR_SOURCE_DIR) / "node_modules/@iconify-json/fluent-emoji-flat/icons.json";
const fs::path kExtracted = fs::path(SR_BINARY_DIR) / "art";

// Pictures the game loads by name outside the room catalogue.
const std::array<const char*, 23> kFixedNames = {
    "Duster",     "Brush",      "Sponge",     "Bin",     "HandPointer", "Glow",   "Particle", "Star",
    "Coin",       "HintBadge0", "HintBadge1", "HintBadge2", "HintBadge3", "SoundOn", "SoundOff", "Hint",
    "Pause",      "Home",       "Replay",     "Next",    "MoreApps",    "Menu",   "Close"};

json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  if (!in) return json();
  return json::parse(in, nullptr, /*allow_exceptions=*/false);
}

const json& Manifest() {
  static const json manifest = ReadJson(kAssets / "items.json");
  return manifest;
}

// The art name that serves `name` in `room`: a "Room<n>/" entry wins over the plain one.
std::string ArtKey(int room, const std::string& name) {
  const std::string local = "Room" + std::to_string(room) + "/" + name;
  return Manifest().contains(local) ? local : name;
}

struct Wanted {
  int room;
  std::string name;
};

// Every template name each room's catalogue can ask for, room by room.
std::vector<Wanted> CatalogueNames() {
  std::vector<Wanted> wanted;
  for (int room = 1; room <= 8; ++room) {
    ItemsData::Init(room);
    for (const auto& [key, record] : *ItemsData::ActiveRoom) {
      const std::string name = ItemNameFromKey(key);
      wanted.push_back({room, name});
      wanted.push_back({room, TidyName(name)});
      for (const std::string& alternative : SplitDroppingEmpty(record.PREFAB2)) wanted.push_back({room, alternative});
    }
  }
  return wanted;
}

// Calls visit on every entry of the manifest, overlays included.
template <typename Visit>
void ForEachEntry(const json& entry, const std::string& where, Visit&& visit) {
  visit(entry, where);
  if (!entry.is_object() || !entry.contains("overlay")) return;
  const json& overlay = entry["overlay"];
  const json list = overlay.is_array() ? overlay : json::array({overlay});
  for (const json& item : list) {
    if (item.is_string()) visit(json{{"art", item}}, where + " overlay");
    else ForEachEntry(item, where + " overlay", visit);
  }
}

class ArtManifest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Manifest().is_object()) << "assets/items.json is missing or not a JSON object";
  }
};

TEST_F(ArtManifest, EveryNameARoomCanAskForHasArt) {
  const std::vector<Wanted> wanted = CatalogueNames();
  ASSERT_GE(wanted.size(), 267u * 2) << "the catalogue looks empty";
  std::vector<std::string> missing;
  for (const Wanted& w : wanted) {
    if (!Manifest().contains(ArtKey(w.room, w.name))) missing.push_back("room " + std::to_string(w.room) + ": " + w.name);
  }
  EXPECT_TRUE(missing.empty()) << "no art for " << ::testing::PrintToString(missing);
}

TEST_F(ArtManifest, EveryToolAndButtonHasArt) {
  for (const char* name : kFixedNames) EXPECT_TRUE(Manifest().contains(name)) << "no art for " << name;
}

TEST_F(ArtManifest, UntidyAndTidyVersionsDiffer) {
  for (const Wanted& w : CatalogueNames()) {
    if (w.name.find("_A") == std::string::npos) continue;
    const std::string untidy = ArtKey(w.room, w.name), tidy = ArtKey(w.room, TidyName(w.name));
    if (!Manifest().contains(untidy) || !Manifest().contains(tidy)) continue;  // reported by the test above
    EXPECT_NE(Manifest()[untidy], Manifest()[tidy]) << untidy << " is drawn exactly like " << tidy;
  }
}

TEST_F(ArtManifest, EveryPictureFileAndArtReferenceExists) {
  for (const auto& [name, entry] : Manifest().items()) {
    ForEachEntry(entry, name, [](const json& e, const std::string& where) {
      ASSERT_TRUE(e.is_object()) << where << " is not an object";
      if (e.contains("svg")) {
        EXPECT_TRUE(fs::is_regular_file(kAssets / e["svg"].get<std::string>())) << where << ": " << e["svg"];
      }
      if (e.contains("art")) {
        EXPECT_TRUE(Manifest().contains(e["art"].get<std::string>())) << where << ": " << e["art"];
      }
    });
  }
}

// An own picture that no entry uses is dead weight that would drift from the art style unseen.
TEST_F(ArtManifest, EveryOwnPictureIsUsed) {
  std::set<std::string> used;
  for (const auto& [name, entry] : Manifest().items()) {
    ForEachEntry(entry, name, [&used](const json& e, const std::string&) {
      if (e.is_object() && e.contains("svg")) used.insert(fs::path(e["svg"].get<std::string>()).filename().string());
    });
  }
  for (const auto& file : fs::directory_iterator(kAssets / "art")) {
    if (file.path().extension() == ".svg") {
      EXPECT_TRUE(used.contains(file.path().filename().string())) << file.path() << " is not used";
    }
  }
}

TEST_F(ArtManifest, EveryIconIsInTheIconSet) {
  if (!fs::exists(kIconSet)) GTEST_SKIP() << "icon set not installed (npm ci)";
  const json set = ReadJson(kIconSet);
  ASSERT_TRUE(set.is_object() && set.contains("icons")) << kIconSet << " is not an icon set";
  for (const auto& [name, entry] : Manifest().items()) {
    ForEachEntry(entry, name, [&set](const json& e, const std::string& where) {
      if (!e.is_object() || !e.contains("icon")) return;
      const std::string icon = e["icon"].get<std::string>();
      EXPECT_TRUE(set["icons"].contains(icon) || (set.contains("aliases") && set["aliases"].contains(icon))) << where << ": " << icon;
    });
  }
}

TEST_F(ArtManifest, TheBuildExtractedAPictureForEveryName) {
  if (!fs::exists(kExtracted / ".extracted")) GTEST_SKIP() << "art not extracted into " << kExtracted << " (target sr_art)";
  std::vector<std::string> missing;
  auto picture = [](const std::string& key) { return kExtracted / (key + ".svg"); };
  for (const Wanted& w : CatalogueNames()) {
    if (!fs::is_regular_file(picture(ArtKey(w.room, w.name)))) missing.push_back(ArtKey(w.room, w.name));
  }
  for (const char* name : kFixedNames) {
    if (!fs::is_regular_file(picture(name))) missing.push_back(name);
  }
  EXPECT_TRUE(missing.empty()) << "not extracted: " << ::testing::PrintToString(missing);
}

}  // namespace
