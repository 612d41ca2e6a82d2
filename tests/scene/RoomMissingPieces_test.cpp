// A room whose layout lacks pieces: what cannot be placed leaves the task
// count and every tie to it, so the rest can still be cleared; a room with
// no usable layout is not started at all and the map comes back.
#include <stdlib.h>

#include <fstream>
#include <iterator>

#include "scene/RoomSceneFixture.h"

namespace scene_test {
namespace {

class RoomMissingPieces : public RoomSceneFixture {
 protected:
  void TearDown() override {
    RoomSceneFixture::TearDown();
    if (!folder.empty()) std::filesystem::remove_all(folder);
  }

  // The repository's layouts with room 1's file passed through edit.
  std::filesystem::path Layouts(const std::function<std::string(std::string)>& edit) {
    std::string pattern = (std::filesystem::temp_directory_path() / "sr-layouts-XXXXXX").string();
    EXPECT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    std::filesystem::copy(std::string(SR_SOURCE_DIR) + "/assets/layouts", folder);
    std::ifstream in(folder / "room1.json");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream(folder / "room1.json", std::ios::trunc) << edit(text);
    return folder;
  }
  // Renames anchors to numbers no entry uses, so the room has no such place.
  std::filesystem::path LayoutsWithout(const std::vector<std::string>& anchors) {
    return Layouts([&](std::string text) {
      for (const std::string& anchor : anchors) {
        const std::string key = "\"" + anchor + "\":";
        const size_t at = text.find(key);
        EXPECT_NE(at, std::string::npos) << anchor;
        if (at != std::string::npos) text.replace(at, key.size(), "\"" + anchor.substr(0, 1) + "9" + anchor.substr(1) + "\":");
      }
      return text;
    });
  }
  static Item* Live(const std::string& name) { return ItemNamed(name); }

  std::filesystem::path folder;
};

// The drawer holds the clothes: without its anchor the clothes go to their
// places on their own.
TEST_F(RoomMissingPieces, AHolderWithoutItsAnchorLeavesItsContentsFree) {
  Start({.layouts = LayoutsWithout({"A11"})});
  EXPECT_EQ(GameData::TotalTasks, 23);
  EXPECT_EQ(TextOf("Canvas/Tasks/txtAllTasks"), "23");
  EXPECT_EQ(Live("Drawer"), nullptr);
  EXPECT_TRUE(engine::Debug::Contains("item Drawer left out", engine::LogLevel::Error));
  for (const char* piece : {"Sweater", "Benkica", "Sock1", "Sock2", "Shorts"}) {
    SCOPED_TRACE(piece);
    ASSERT_NE(Live(piece), nullptr);
    EXPECT_EQ(Live(piece)->itemHolder, "");
    EXPECT_TRUE(engine::Debug::Contains(std::string(piece) + " goes to its place on its own: its holder Drawer was left out",
                                        engine::LogLevel::Warning));
  }
  EXPECT_TRUE(ClearRoomWithPlanner());
  EXPECT_EQ(GameData::CompletedTasks, 23);
}

// Both of the sweater's start anchors are gone: the drawer stops waiting for it.
TEST_F(RoomMissingPieces, AContentWithoutItsAnchorsIsNoLongerWaitedFor) {
  Start({.layouts = LayoutsWithout({"A17", "A32"})});
  EXPECT_EQ(GameData::TotalTasks, 23);
  EXPECT_EQ(Live("Sweater"), nullptr);
  ASSERT_NE(Live("Drawer"), nullptr);
  EXPECT_EQ(Live("Drawer")->DepnedentItemsList, "Benkica;Sock2;Sock1;Shorts");
  EXPECT_TRUE(engine::Debug::Contains("Drawer no longer waits for Sweater: it was left out", engine::LogLevel::Warning));
  EXPECT_TRUE(ClearRoomWithPlanner());
  EXPECT_EQ(GameData::CompletedTasks, 23);
}

TEST_F(RoomMissingPieces, ARoomWithoutAUsableLayoutGoesBackToTheMap) {
  for (const auto& broken : std::vector<std::function<std::string(std::string)>>{
           [](std::string) { return std::string("{ \"room\": 1, "); },
           [](std::string) { return std::string("{ \"room\": 2, \"picture\": \"Room1\", \"size\": [1280, 840], \"anchors\": {} }"); },
           [](std::string) { return std::string("{ \"room\": 1, \"picture\": \"Room1\", \"size\": [1280, 840], \"anchors\": { \"Z1\": [1, 1] } }"); },
       }) {
    engine::Debug::ClearLines();
    Launch({.layouts = Layouts(broken)});
    Wait(0.1f);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Map");
    EXPECT_TRUE(engine::Debug::Contains("room 1 has no usable layout; back to the map", engine::LogLevel::Error));
    EXPECT_EQ(Find("ImageBG"), nullptr);
    game_.reset();
    std::filesystem::remove_all(folder);
  }
}

}  // namespace
}  // namespace scene_test
