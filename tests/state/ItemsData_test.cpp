// The catalogue: record defaults, the insertion-ordered dictionary, and
// ItemsData::Init filling a room once and pointing ActiveRoom at it.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "state/ItemData.h"
#include "state/ItemsData.h"

#include "FreshCatalogue.h"
#include "support/LogCapture.h"

namespace {

// Checks the catalogue from the bottom up: the defaults of a record, the numbers behind the
// enumerations, the dictionary, and then Init choosing and filling rooms. The Init tests run on
// the FreshCatalogue fixture because the eight rooms and ActiveRoom are static and a filled room
// stays filled. They compare record addresses as well as sizes, since a room that was emptied and
// filled again would have the same size.
std::array<ItemDictionary*, 8> Rooms() {
  return {&ItemsData::Room1, &ItemsData::Room2, &ItemsData::Room3, &ItemsData::Room4,
          &ItemsData::Room5, &ItemsData::Room6, &ItemsData::Room7, &ItemsData::Room8};
}

using ItemsDataTest = FreshCatalogue;

TEST(ItemData, UnsetRecordIsAnUprightRotateItemWithoutTool) {
  const ItemData d;
  EXPECT_EQ(d.ACTION, ItemActionType::rotate);
  EXPECT_EQ(d.SCALE, (engine::Vector2{45, 45}));
  EXPECT_EQ(d.END_SCALE_FACTOR, 1.0f);
  EXPECT_EQ(d.START_ROT, 0);
  EXPECT_EQ(d.END_ROT, -999.0f);
  EXPECT_EQ(d.TOOL, ToolType::none);
  EXPECT_FALSE(d.DESTROY_WITH_I_H);
  for (const std::string* s : {&d.END_POS_ANCHOR, &d.START_POS_ANCHORS, &d.ITEM_HOLDER, &d.ITEMS_LIST, &d.END_POS_ANCHOR2, &d.PREFAB2})
    EXPECT_EQ(*s, "");
}

TEST(ItemData, EnumerationsKeepTheirNumbers) {
  // Pinned because adding or moving an enumerator in the middle would shift the later numbers
  // without any compile error.
  EXPECT_EQ(static_cast<int>(ItemActionType::rotate), 0);
  EXPECT_EQ(static_cast<int>(ItemActionType::clean), 4);
  EXPECT_EQ(static_cast<int>(ItemActionType::eraseSprite), 6);
  EXPECT_EQ(static_cast<int>(ItemActionType::none), 8);
  EXPECT_EQ(static_cast<int>(ToolType::mop), 0);
  EXPECT_EQ(static_cast<int>(ToolType::duster), 3);
  EXPECT_EQ(static_cast<int>(ToolType::brush), 6);
  EXPECT_EQ(static_cast<int>(ToolType::none), 7);
  EXPECT_EQ(ToolTypeName(ToolType::sponge), "sponge");
  EXPECT_EQ(ItemActionTypeName(ItemActionType::moveAndChangeSprite), "moveAndChangeSprite");
  // A number outside the enumeration gives a placeholder name instead of reading past the known
  // ones.
  EXPECT_EQ(ToolTypeName(static_cast<ToolType>(42)), "?");
}

TEST(ItemDictionary, EnumeratesInAdditionOrderAndRefusesASecondKey) {
  // A plain TEST has no fixture, so the capture is a local that lasts for the whole test.
  const sr_test::LogCapture logCapture;
  ItemDictionary d;
  d.Add("Zebra", {.START_ROT = 1});
  d.Add("Apple", {.START_ROT = 2});
  // A repeated key is refused and logged as an error, and the first record stays: START_ROT is
  // still 1 below, not 3.
  d.Add("Zebra", {.START_ROT = 3});
  // The address is taken before Mango is added, so the later comparison fails if growth moves
  // existing records. Callers may therefore hold on to a record while entries are added.
  const ItemData* apple = d.Find("Apple");
  d.Add("Mango", {.START_ROT = 4});

  std::vector<std::string> keys;
  for (const auto& entry : d) keys.push_back(entry.first);
  EXPECT_EQ(keys, (std::vector<std::string>{"Zebra", "Apple", "Mango"}));
  ASSERT_NE(d.Find("Zebra"), nullptr);
  EXPECT_EQ(d.Find("Zebra")->START_ROT, 1);
  EXPECT_TRUE(engine::Debug::Contains("Zebra", engine::LogLevel::Error));
  EXPECT_EQ(d.Find("Apple"), apple) << "a record moved when a later entry was added";
  // Keys match exactly: case counts, and a "*1" ending is not stripped to find the plain name.
  EXPECT_FALSE(d.Contains("apple"));
  EXPECT_EQ(d.Find("Apple*1"), nullptr);
}

TEST_F(ItemsDataTest, InitFillsARoomOnceAndMakesThatSameDictionaryActive) {
  ItemsData::Init(1);
  EXPECT_EQ(ItemsData::Room1.size(), 24u);
  EXPECT_EQ(ItemsData::ActiveRoom, &ItemsData::Room1);
  const ItemData* cobweb = ItemsData::Room1.Find("Cobweb*1");

  ItemsData::Init(1);
  EXPECT_EQ(ItemsData::Room1.size(), 24u);
  EXPECT_EQ(ItemsData::Room1.Find("Cobweb*1"), cobweb) << "a replay must reuse the records";
}

TEST_F(ItemsDataTest, ReturningToARoomReusesItsEntries) {
  ItemsData::Init(3);
  const ItemData* cup = ItemsData::Room3.Find("Cup");
  ItemsData::Init(5);
  EXPECT_EQ(ItemsData::ActiveRoom, &ItemsData::Room5);
  ItemsData::Init(3);
  EXPECT_EQ(ItemsData::ActiveRoom, &ItemsData::Room3);
  EXPECT_EQ(ItemsData::Room3.size(), 30u);
  EXPECT_EQ(ItemsData::Room5.size(), 35u);
  EXPECT_EQ(ItemsData::Room3.Find("Cup"), cup);
  // Init fills only the room asked for, so the six rooms never requested must still be empty.
  for (ItemDictionary* other : {&ItemsData::Room1, &ItemsData::Room2, &ItemsData::Room4, &ItemsData::Room6,
                                &ItemsData::Room7, &ItemsData::Room8})
    EXPECT_TRUE(other->empty());
}

TEST_F(ItemsDataTest, ARoomThatAlreadyHasEntriesIsNotRefilled) {
  // One entry is enough to make the room count as filled, so Init adds nothing but still makes it
  // active.
  ItemsData::Room2.Add("Placeholder", {});
  ItemsData::Init(2);
  EXPECT_EQ(ItemsData::Room2.size(), 1u);
  EXPECT_EQ(ItemsData::ActiveRoom, &ItemsData::Room2);
}

TEST_F(ItemsDataTest, NoRoomNumberChangesNothing) {
  for (int bad : {0, 9, -1}) {
    engine::Debug::ClearLines();
    ItemsData::Init(bad);
    EXPECT_EQ(ItemsData::ActiveRoom, kNoRoom) << bad;
    EXPECT_TRUE(engine::Debug::Contains("no room", engine::LogLevel::Warning)) << bad;
  }
  EXPECT_TRUE(kNoRoom->empty());
  for (ItemDictionary* room : Rooms()) {
    // The spare dictionary must not be one of the eight rooms, or an entry added while no room is
    // active would stop that room from being filled.
    EXPECT_NE(room, kNoRoom);
    EXPECT_TRUE(room->empty());
  }

  // Repeats the bad number with a real room active: ActiveRoom stays on room 2 and does not fall
  // back to the spare dictionary.
  ItemsData::Init(2);
  ItemsData::Init(9);
  EXPECT_EQ(ItemsData::ActiveRoom, &ItemsData::Room2);
}

}  // namespace
