// The eight room layouts (assets/layouts/room<N>.json) and pictures
// (assets/art/rooms/Room<N>.svg) against the room catalogues: every anchor an
// item names is laid out and no other, each lies where neither the tools
// column, the top bar nor the bin covers it, start places of different items
// keep apart, and every end place leaves a free spot for a drop. The rules
// are plain functions, so a small made-up room shows that each one can fail.
// Reads the files from the source tree (SR_SOURCE_DIR).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "state/ItemNames.h"
#include "state/ItemsData.h"

namespace {

struct Point {
  double x = 0, y = 0;
};
using Anchors = std::map<std::string, Point>;
using Problems = std::vector<std::string>;

// How far the scene moves each room's picture up (canvas units), rooms 1 to 8.
constexpr std::array<int, 8> kYOffset = {-50, -20, -30, 58, 0, -30, -40, 58};
// A dropped item snaps within 1.13 world units (~81 canvas units), so an end
// place needs that much room free of other items' start places.
constexpr double kEndClearance = 80;
constexpr double kStartSpacing = 40;

double Distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

std::vector<std::string> StartAnchors(const ItemData& item) { return SplitKeepingEmpty(item.START_POS_ANCHORS); }

std::vector<std::string> EndAnchors(const ItemData& item) {
  std::vector<std::string> ends;
  if (!item.END_POS_ANCHOR.empty()) ends.push_back(item.END_POS_ANCHOR);
  for (const std::string& alt : SplitDroppingEmpty(item.END_POS_ANCHOR2)) ends.push_back(alt);
  return ends;
}

Problems MissingOrExtraAnchors(const ItemDictionary& room, const Anchors& anchors) {
  std::set<std::string> named;
  for (const auto& [key, item] : room) {
    for (const std::string& a : StartAnchors(item)) named.insert(a);
    for (const std::string& a : EndAnchors(item)) named.insert(a);
  }
  Problems out;
  for (const std::string& a : named)
    if (!anchors.contains(a)) out.push_back("missing " + a);
  for (const auto& [a, p] : anchors)
    if (!named.contains(a)) out.push_back("extra " + a);
  return out;
}

// The tools column covers the picture left of x 110, the top bar everything
// above y 130 (moved with the picture), the bin the bottom-right corner.
bool InBinCorner(Point p, int yOffset) { return p.x > 1130 && p.y > 690 + yOffset; }

Problems AnchorsOutsideSafeZone(const Anchors& anchors, int yOffset) {
  Problems out;
  for (const auto& [a, p] : anchors) {
    if (p.x < 110 || p.x > 1240 || p.y < 130 + yOffset || p.y > 760 + yOffset)
      out.push_back(a + " outside");
    else if (InBinCorner(p, yOffset))
      out.push_back(a + " in the bin corner");
  }
  return out;
}

Problems StartsTooClose(const ItemDictionary& room, const Anchors& anchors) {
  Problems out;
  for (auto i = room.begin(); i != room.end(); ++i)
    for (auto j = std::next(i); j != room.end(); ++j)
      for (const std::string& a : StartAnchors(i->second))
        for (const std::string& b : StartAnchors(j->second))
          if (anchors.contains(a) && anchors.contains(b) && Distance(anchors.at(a), anchors.at(b)) < kStartSpacing)
            out.push_back(a + " " + b);
  return out;
}

// Another item's start place next to an end place would crowd the drop. Two
// exceptions belong there by design: the holder an item is put into, and the
// partner of a crossed pair (it may take this very place).
Problems EndsCrowded(const ItemDictionary& room, const Anchors& anchors) {
  Problems out;
  for (const auto& [key, item] : room) {
    const std::vector<std::string> ends = EndAnchors(item);
    for (const auto& [otherKey, other] : room) {
      if (otherKey == key) continue;
      if (!item.ITEM_HOLDER.empty() && ItemNameFromKey(otherKey) == item.ITEM_HOLDER) continue;
      if (std::find(ends.begin(), ends.end(), other.END_POS_ANCHOR) != ends.end()) continue;
      for (const std::string& e : ends)
        for (const std::string& s : StartAnchors(other))
          if (anchors.contains(e) && anchors.contains(s) && Distance(anchors.at(e), anchors.at(s)) < kEndClearance)
            out.push_back(e + " " + s);
    }
  }
  return out;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Layout {
  int room = 0;
  std::string picture;
  std::vector<int> size;
  Anchors anchors;
  std::optional<Point> bin;
};

Point ReadPoint(const nlohmann::json& value) { return {value.at(0).get<double>(), value.at(1).get<double>()}; }

// Throws (and so fails the test that reads it) when the file is missing or malformed.
Layout ReadLayout(int room) {
  const std::string path = std::string(SR_SOURCE_DIR) + "/assets/layouts/room" + std::to_string(room) + ".json";
  const nlohmann::json doc = nlohmann::json::parse(ReadFile(path));
  Layout layout;
  layout.room = doc.at("room").get<int>();
  layout.picture = doc.at("picture").get<std::string>();
  layout.size = doc.at("size").get<std::vector<int>>();
  for (const auto& [name, value] : doc.at("anchors").items()) layout.anchors[name] = ReadPoint(value);
  if (doc.contains("bin")) layout.bin = ReadPoint(doc.at("bin"));
  return layout;
}

class RoomLayout : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    ItemsData::Init(GetParam());
    ASSERT_NO_THROW(layout_ = ReadLayout(GetParam()));
  }
  [[nodiscard]] const ItemDictionary& Room() const { return *ItemsData::ActiveRoom; }
  [[nodiscard]] int YOffset() const { return kYOffset.at(static_cast<std::size_t>(GetParam() - 1)); }
  Layout layout_;
};

TEST_P(RoomLayout, NamesItsRoomAndAPictureTheGameCanDraw) {
  const std::string name = "Room" + std::to_string(GetParam());
  EXPECT_EQ(layout_.room, GetParam());
  EXPECT_EQ(layout_.picture, name);
  EXPECT_EQ(layout_.size, (std::vector<int>{1280, 840}));

  const std::string svg = ReadFile(std::string(SR_SOURCE_DIR) + "/assets/art/rooms/" + name + ".svg");
  ASSERT_FALSE(svg.empty()) << name << ".svg is missing";
  EXPECT_NE(svg.find("viewBox=\"0 0 1280 840\""), std::string::npos);
  // The game's rasteriser has no text, images, <use>, clipping, masks or filters: they would vanish.
  const std::set<std::string> drawable = {"svg", "g", "defs", "path", "rect", "circle", "ellipse", "line",
                                          "polyline", "polygon", "linearGradient", "radialGradient", "stop",
                                          "title", "desc"};
  const std::regex tag("<([A-Za-z][A-Za-z0-9]*)");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), tag); it != std::sregex_iterator(); ++it)
    EXPECT_TRUE(drawable.contains((*it)[1].str())) << "<" << (*it)[1].str() << "> in " << name << ".svg";
}

TEST_P(RoomLayout, LaysOutEveryAnchorOfTheCatalogueAndNoOther) {
  EXPECT_EQ(MissingOrExtraAnchors(Room(), layout_.anchors), Problems{});
}

TEST_P(RoomLayout, KeepsEveryAnchorClearOfTheToolsTheTopBarAndTheBin) {
  EXPECT_EQ(AnchorsOutsideSafeZone(layout_.anchors, YOffset()), Problems{});
  if (layout_.bin) {
    EXPECT_TRUE(InBinCorner(*layout_.bin, YOffset()));
  }
}

TEST_P(RoomLayout, KeepsStartPlacesOfDifferentItemsApart) {
  EXPECT_EQ(StartsTooClose(Room(), layout_.anchors), Problems{});
}

TEST_P(RoomLayout, LeavesEveryEndPlaceFreeOfOtherItemsStarts) {
  EXPECT_EQ(EndsCrowded(Room(), layout_.anchors), Problems{});
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomLayout, ::testing::Range(1, 9),
                         [](const auto& info) { return "Room" + std::to_string(info.param); });

// A made-up room with one fault per rule, and the exceptions the rules allow.
TEST(LayoutRules, ReportEachFaultAndAllowHoldersAndCrossedPairs) {
  ItemDictionary room;
  room.Add("Sock", {.ACTION = ItemActionType::move, .END_POS_ANCHOR = "E1", .START_POS_ANCHORS = "A1;A2", .ITEM_HOLDER = "Drawer"});
  room.Add("Drawer", {.ACTION = ItemActionType::eraseSprite, .START_POS_ANCHORS = "A3"});
  room.Add("Cup*1", {.ACTION = ItemActionType::move, .END_POS_ANCHOR = "E2", .START_POS_ANCHORS = "A4", .END_POS_ANCHOR2 = "E3", .PREFAB2 = "Cup"});
  room.Add("Cup*2", {.ACTION = ItemActionType::move, .END_POS_ANCHOR = "E3", .START_POS_ANCHORS = "A5", .END_POS_ANCHOR2 = "E2", .PREFAB2 = "Cup"});
  room.Add("Stain", {.ACTION = ItemActionType::clean, .START_POS_ANCHORS = "A6"});
  const Anchors anchors = {
      {"A1", {300, 600}}, {"A3", {700, 300}}, {"E1", {710, 310}},  // the sock's place is on its drawer: allowed
      {"A4", {300, 300}}, {"A5", {520, 300}}, {"E2", {500, 300}},  // Cup*2 starts on Cup*1's place: allowed
      {"E3", {900, 300}},
      {"A6", {320, 620}},   // 28 from the sock's A1
      {"A9", {600, 500}},   // named by no item
  };
  EXPECT_EQ(MissingOrExtraAnchors(room, anchors), (Problems{"missing A2", "extra A9"}));
  EXPECT_EQ(StartsTooClose(room, anchors), (Problems{"A1 A6"}));

  Anchors crowded = anchors;
  crowded["A6"] = {720, 360};  // the stain now lies 52 from the sock's place on the drawer
  EXPECT_EQ(EndsCrowded(room, crowded), (Problems{"E1 A6"}));

  const Anchors edges = {{"A1", {109, 400}}, {"A2", {1240, 400}}, {"A3", {600, 129 + 58}},
                         {"A4", {600, 761 + 58}}, {"A5", {1131, 691 + 58}}, {"A6", {1131, 690 + 58}}};
  EXPECT_EQ(AnchorsOutsideSafeZone(edges, 58), (Problems{"A1 outside", "A3 outside", "A4 outside", "A5 in the bin corner"}));
}

}  // namespace
