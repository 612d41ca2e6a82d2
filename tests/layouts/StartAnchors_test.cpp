// Where the rooms' items start and end, through the real builder: an entry
// with several start anchors starts on each of them over seeds of the one
// Random; no item that starts on any anchor of its entry lies under the HUD,
// the tool slots, the bin or the banner advert, or off the screen; and every
// end place is one a drag can reach, clear of the HUD; at every aspect ratio
// from 4:3 to 21:9. The rules are plain functions, so a made-up case shows
// that each can fail.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Screen.h"
#include "platform/ui/RectTransform.h"
#include "scene/RoomSceneFixture.h"
#include "scenes/ItemTemplates.h"
#include "state/ItemNames.h"

namespace scene_test {
namespace {

struct Box {  // world units
  float left = 0, bottom = 0, right = 0, top = 0;
};
struct Footprint {
  std::string what;
  Box box;
};
using Problems = std::vector<std::string>;

bool Overlaps(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}
bool Inside(const Box& inner, const Box& outer) {
  return inner.left >= outer.left && inner.right <= outer.right && inner.bottom >= outer.bottom &&
         inner.top <= outer.top;
}

// The middle of a box, a quarter of its size in from each side.
Box Core(const Box& b) {
  const float dx = (b.right - b.left) * 0.25f, dy = (b.top - b.bottom) * 0.25f;
  return {b.left + dx, b.bottom + dy, b.right - dx, b.top - dy};
}

// Each item footprint that a HUD piece covers, or that leaves the screen by
// more than a quarter of its picture box (the box has a margin around the art).
Problems Covered(const std::vector<Footprint>& items, const std::vector<Footprint>& hud, const Box& screen) {
  Problems out;
  for (const Footprint& item : items) {
    if (!Inside(Core(item.box), screen)) out.push_back(item.what + " off the screen");
    for (const Footprint& piece : hud)
      if (Overlaps(item.box, piece.box)) out.push_back(item.what + " under " + piece.what);
  }
  return out;
}

// Each end place a drag cannot reach: past the drag limits (left of or above
// the corner marker) or under a HUD piece.
Problems Unreachable(const std::vector<std::pair<std::string, Vector3>>& places, const std::vector<Footprint>& hud,
                     Vector3 corner) {
  Problems out;
  for (const auto& [name, p] : places) {
    if (p.x < corner.x || p.y > corner.y) out.push_back(name + " past the drag limits");
    for (const Footprint& piece : hud)
      if (Inside({p.x, p.y, p.x, p.y}, piece.box))
        out.push_back(name + " under " + piece.what);
  }
  return out;
}

Box BoxOf(const std::array<Vector3, 4>& corners) {
  Box b{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const Vector3& c : corners) {
    b.left = std::min(b.left, c.x);
    b.right = std::max(b.right, c.x);
    b.bottom = std::min(b.bottom, c.y);
    b.top = std::max(b.top, c.y);
  }
  return b;
}

// The world box of a UI object's rect.
Box RectBox(const GameObject* object) {
  const engine::Rect r = engine::RectTransform::RectOf(object);
  const engine::Transform* t = object->transform();
  return BoxOf({t->TransformPoint({r.x, r.y, 0}), t->TransformPoint({r.x + r.width, r.y, 0}),
                t->TransformPoint({r.x, r.y + r.height, 0}), t->TransformPoint({r.x + r.width, r.y + r.height, 0})});
}

// The picture box of an entry's item as the room places it on `anchor`: its
// template's picture at local scale SCALE, turned by START_ROT, under the anchor.
Box ItemBox(const std::string& key, const ItemData& record, const engine::Transform* anchor) {
  const float half = ItemTemplates::PictureUnits(RoomScene::selectedRoom, ItemNameFromKey(key)) * 0.5f;
  const float turn = static_cast<float>(record.START_ROT) * 3.14159265f / 180.0f;
  std::array<Vector3, 4> corners;
  const std::array<engine::Vector2, 4> unit{{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};
  for (size_t i = 0; i < 4; ++i) {
    const float x = unit[i].x * half * record.SCALE.x, y = unit[i].y * half * record.SCALE.y;
    corners[i] = anchor->TransformPoint(
        {x * std::cos(turn) - y * std::sin(turn), x * std::sin(turn) + y * std::cos(turn), 0});
  }
  return BoxOf(corners);
}

struct Aspect {
  const char* name;
  int width, height;
};
constexpr Aspect kAspects[] = {
    {"4:3", 1024, 768}, {"16:10", 1280, 800}, {"16:9", 1280, 720}, {"2:1", 1440, 720}, {"21:9", 1680, 720}};

class StartAnchors : public RoomSceneFixture, public ::testing::WithParamInterface<int> {
 protected:
  // The room built again, as Replay builds it, on a screen of that size and with that seed.
  void Rebuild(int width, int height, unsigned seed) {
    engine::Screen::SetSize(width, height, 1);
    engine::Random::Seed(seed);
    engine::SceneManager::LoadScene("Room");
    Wait(0.1f);
  }
  [[nodiscard]] static engine::Transform* AnchorTransform(const std::string& name) {
    GameObject* a = Find("ImageBG/Room" + std::to_string(RoomScene::selectedRoom) + "/" + name);
    return a ? a->transform() : nullptr;
  }

  [[nodiscard]] static std::vector<Footprint> Hud() {
    std::vector<Footprint> hud;
    for (const char* name : {"btnPause", "btnMenu", "TimeLeft", "Tasks", "btnHints", "btnSound", "Tool01", "Tool02",
                             "Tool03", "Bin"})
      if (GameObject* piece = Find(std::string("Canvas/") + name)) hud.push_back({name, RectBox(piece)});
    if (GameObject* banner = Find("TestAdOverlay/TestAdBanner")) hud.push_back({"the banner", RectBox(banner)});
    return hud;
  }
  [[nodiscard]] static Box Screen() {
    const Vector3 low = engine::ScreenToWorldPoint({0, 0}, 100);
    const Vector3 high = engine::ScreenToWorldPoint(
        {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())}, 100);
    return {low.x, low.y, high.x, high.y};
  }
  [[nodiscard]] static std::vector<std::pair<std::string, Vector3>> EndPlaces() {
    std::vector<std::pair<std::string, Vector3>> places;
    for (const auto& [key, record] : *ItemsData::ActiveRoom) {
      std::vector<std::string> ends = SplitDroppingEmpty(record.END_POS_ANCHOR2);
      if (!record.END_POS_ANCHOR.empty()) ends.push_back(record.END_POS_ANCHOR);
      for (const std::string& end : ends)
        if (const engine::Transform* t = AnchorTransform(end)) places.emplace_back(key + " to " + end, t->position());
    }
    return places;
  }
  [[nodiscard]] static std::vector<Footprint> StartFootprints() {
    std::vector<Footprint> items;
    for (const auto& [key, record] : *ItemsData::ActiveRoom)
      for (const std::string& anchor : SplitKeepingEmpty(record.START_POS_ANCHORS))
        if (const engine::Transform* t = AnchorTransform(anchor)) items.push_back({key + " at " + anchor, ItemBox(key, record, t)});
    return items;
  }
};

TEST_P(StartAnchors, NoItemStartsUnderTheHudOrOffTheScreenAndEveryEndIsReachableAtAnyAspect) {
  Start({.room = GetParam()});
  for (const Aspect& aspect : kAspects) {
    SCOPED_TRACE(aspect.name);
    Rebuild(aspect.width, aspect.height, 7);
    const std::vector<Footprint> hud = Hud();
    ASSERT_EQ(hud.size(), 11u) << "every HUD piece and the banner are up";
    EXPECT_EQ(Covered(StartFootprints(), hud, Screen()), Problems{});
    EXPECT_EQ(Unreachable(EndPlaces(), hud, At("Canvas/TopLeftBorder")), Problems{});
  }
}

TEST_P(StartAnchors, AnEntryStartsOnEachOfItsAnchorsOverSeeds) {
  Start({.room = GetParam()});
  std::map<std::string, std::set<std::string>> used;  // entry key -> start anchors it was found on
  for (unsigned seed = 1; seed <= 16; ++seed) {
    Rebuild(1280, 720, seed);
    for (const auto& [key, record] : *ItemsData::ActiveRoom)
      for (const std::string& anchor : SplitKeepingEmpty(record.START_POS_ANCHORS))
        if (const GameObject* item = OnAnchor(anchor); item && item->name == ItemNameFromKey(key)) used[key].insert(anchor);
  }
  int several = 0;
  for (const auto& [key, record] : *ItemsData::ActiveRoom) {
    const std::vector<std::string> anchors = SplitKeepingEmpty(record.START_POS_ANCHORS);
    if (anchors.size() < 2) continue;
    ++several;
    EXPECT_EQ(used[key], std::set<std::string>(anchors.begin(), anchors.end())) << key;
  }
  if (several == 0) GTEST_SKIP() << "no entry of this room has a choice of start anchors";
}

INSTANTIATE_TEST_SUITE_P(Rooms, StartAnchors, ::testing::Range(1, 9),
                         [](const auto& info) { return "Room" + std::to_string(info.param); });

// A made-up HUD: one item under a button, one off the top, one clear; one
// end place under the button, one left of the drag limit, one clear.
TEST(StartAnchorRules, ReportItemsUnderTheHudOrOffTheScreen) {
  const Box screen{-8, -5, 8, 5};
  const std::vector<Footprint> hud{{"btnPause", {-7.5f, 4, -6.5f, 5}}};
  const std::vector<Footprint> items{
      {"Cobweb at A1", {-7, 3.5f, -6, 4.5f}}, {"Cobweb at A2", {0, 4.3f, 1, 5.3f}},
      {"Sock at A3", {0, 4.2f, 1, 5.2f}}};  // a fifth of the sock's box over the edge is allowed
  EXPECT_EQ(Covered(items, hud, screen), (Problems{"Cobweb at A1 under btnPause", "Cobweb at A2 off the screen"}));
  const std::vector<std::pair<std::string, Vector3>> ends{
      {"Sock to E1", {-7, 4.5f, 0}}, {"Cup to E2", {-7.6f, 0, 0}}, {"Cup to E3", {0, 0, 0}}};
  EXPECT_EQ(Unreachable(ends, hud, {-7.5f, 4.6f, 0}),
            (Problems{"Sock to E1 under btnPause", "Cup to E2 past the drag limits"}));
}

}  // namespace
}  // namespace scene_test
