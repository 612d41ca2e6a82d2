// The eight room layouts (assets/layouts/room<N>.json), read by the game's
// own reader, and pictures (assets/art/rooms/Room<N>.svg) against the room
// catalogues: every anchor an item names is laid out and no other, start
// places of different items keep apart, and every end place leaves a free
// spot for a drop. The rules are plain functions, so a small made-up room
// shows that each one can fail. Where the HUD lies is checked through the
// real builder (StartAnchors_test.cpp). Reads the files from the source tree
// (SR_SOURCE_DIR).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "scenes/RoomLayout.h"
#include "state/ItemNames.h"
#include "state/ItemsData.h"

namespace {

struct Point {
  double x = 0, y = 0;
};
using Anchors = std::map<std::string, Point>;
using Problems = std::vector<std::string>;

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

class RoomLayoutFile : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    ItemsData::Init(GetParam());
    RoomLayout::SetFolder(std::string(SR_SOURCE_DIR) + "/assets/layouts");
    layout_ = RoomLayout::Load(GetParam());
    ASSERT_TRUE(layout_.has_value()) << "the game cannot use room" << GetParam() << ".json";
    for (const auto& [name, point] : layout_->anchors) anchors_[name] = {point.x, point.y};
  }
  [[nodiscard]] const ItemDictionary& Room() const { return *ItemsData::ActiveRoom; }
  std::optional<RoomLayout> layout_;
  Anchors anchors_;
};

TEST_P(RoomLayoutFile, NamesItsRoomAndAPictureTheGameCanDraw) {
  const std::string name = "Room" + std::to_string(GetParam());
  EXPECT_EQ(layout_->room, GetParam());
  EXPECT_EQ(layout_->picture, name);
  EXPECT_EQ(layout_->size, (engine::Vector2{1280, 840}));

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

TEST_P(RoomLayoutFile, LaysOutEveryAnchorOfTheCatalogueAndNoOther) {
  EXPECT_EQ(MissingOrExtraAnchors(Room(), anchors_), Problems{});
}

TEST_P(RoomLayoutFile, KeepsStartPlacesOfDifferentItemsApart) {
  EXPECT_EQ(StartsTooClose(Room(), anchors_), Problems{});
}

TEST_P(RoomLayoutFile, LeavesEveryEndPlaceFreeOfOtherItemsStarts) {
  EXPECT_EQ(EndsCrowded(Room(), anchors_), Problems{});
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomLayoutFile, ::testing::Range(1, 9),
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

}

}  // namespace
