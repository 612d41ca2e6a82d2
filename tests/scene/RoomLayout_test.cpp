// Reading the room layouts: where a picture point lands on the canvas, what
// makes a file unusable (a clear reason, no layout) and what is only left
// out (a bad anchor, a bin off the picture), and the repository's eight
// files themselves, which must all be usable.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Log.h"
#include "scenes/RoomLayout.h"
#include "support/LogCapture.h"

namespace {

// Feeds layout texts to the parser and checks both outcomes: a usable layout without its bad
// entries, or no layout and a reason in the error string. This sample mixes good and bad entries.
// Its points count from the picture's top left corner, and the last test loads the real files by
// room number.
const std::string kGood = R"({ "room": 3, "picture": "Room3", "size": [1280, 840],
  "anchors": { "A1": [640, 420], "E2": [0, 840], "A01": [1, 1], "B3": [1, 1], "A4": [2000, 5], "A1": [3, 3] },
  "bin": [1195, 900] })";

TEST(RoomLayout, PointsLandOnTheCanvasAndBadEntriesAreLeftOut) {
  const sr_test::LogCapture logCapture;
  std::string error;
  const std::optional<RoomLayout> layout = RoomLayout::Parse(kGood, 3, error);
  ASSERT_TRUE(layout) << error;
  EXPECT_EQ(layout->picture, "Room3");
  ASSERT_EQ(layout->anchors.size(), 2u) << "A01, B3, an off-picture A4 and a second A1 are left out";
  EXPECT_EQ(layout->CanvasPoint(*layout->Anchor("A1"), -30), (engine::Vector2{0, -30}));
  EXPECT_EQ(layout->CanvasPoint(*layout->Anchor("E2"), 58), (engine::Vector2{-640, -362}));
  EXPECT_FALSE(layout->bin) << "a bin below the picture falls back to the corner";
  EXPECT_TRUE(engine::Debug::Contains("anchor \"A01\" left out", engine::LogLevel::Warning));
}

// A list of anchors past the most a room reads is cut first, so the
// entries beyond are not looked at, nor warned about one by one.
TEST(RoomLayout, ALongAnchorListIsCutWithOneWarning) {
  const sr_test::LogCapture logCapture;
  std::string text = R"({ "room": 2, "picture": "Room2", "size": [1280, 840], "anchors": {)";
  for (int i = 1; i <= 100000; ++i) text += (i > 1 ? "," : "") + std::string("\"A") + std::to_string(i) + "\": [1, 1]";
  text += R"(, "bad": 1 } })";
  std::string error;
  const std::optional<RoomLayout> layout = RoomLayout::Parse(text, 2, error);
  ASSERT_TRUE(layout) << error;
  EXPECT_EQ(layout->anchors.size(), RoomLayout::kMaxAnchors);
  EXPECT_EQ(layout->anchors.back().first, "A256");
  ASSERT_EQ(engine::Debug::Lines().size(), 1u);
  EXPECT_EQ(engine::Debug::Lines()[0].text, "RoomLayout: room 2 lists 100001 anchors; only the first 256 are read");
}

TEST(RoomLayout, UnusableFilesSayWhy) {
  struct Case {
    std::string text;
    int room;
    std::string says;
  };
  // An anchor list that is empty and one whose only entry is dropped fail alike, since at least
  // one usable anchor must remain.
  const Case cases[] = {
      {kGood, 4, "\"room\" is not 4"},
      {R"({ "room": 3, "picture": "../Room3", "size": [1280, 840], "anchors": {} })", 3, "\"picture\""},
      {R"({ "room": 3, "picture": "Room3", "size": [0, 840], "anchors": {} })", 3, "\"size\""},
      {R"({ "room": 3, "picture": "Room3", "size": [1280, 840] })", 3, "\"anchors\""},
      {R"({ "room": 3, "picture": "Room3", "size": [1280, 840], "anchors": {} })", 3, "no anchor can be used"},
      {R"({ "room": 3, "picture": "Room3", "size": [1280, 840], "anchors": { "B1": [1, 1] } })", 3, "no anchor can be used"},
      {"{ \"room\": 3,\n \"picture\": \"Room3\" ", 3, "at line 2"},
      {R"({ "room": 3 } trailing)", 3, "unexpected text after the end"},
      {R"([1, 2])", 3, "not a JSON object"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(RoomLayout::Parse(c.text, c.room, error)) << c.text;
    EXPECT_NE(error.find(c.says), std::string::npos) << "\"" << error << "\" for " << c.text;
  }
}

TEST(RoomLayout, EveryRoomOfTheRepositoryHasAUsableLayout) {
  RoomLayout::SetFolder(std::string(SR_SOURCE_DIR) + "/assets/layouts");
  for (int room = 1; room <= 8; ++room) {
    const std::optional<RoomLayout> layout = RoomLayout::Load(room);
    ASSERT_TRUE(layout) << "room " << room;
    EXPECT_EQ(layout->picture, "Room" + std::to_string(room));
    // Parsing succeeds without a usable bin, so a loaded layout does not prove that there is one.
    EXPECT_TRUE(layout->bin) << "room " << room;
  }
}

}  // namespace
