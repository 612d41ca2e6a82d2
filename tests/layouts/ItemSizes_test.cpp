// Item pictures are large enough to read and to grab with a finger: through
// the real templates, every entry of every room draws its item, tidy version
// and hint in a picture box of at least ItemTemplates::kMinItemBox canvas
// units, and an entry already that large keeps its catalogue size.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/ItemTemplates.h"
#include "state/ItemNames.h"
#include "state/ItemsData.h"
#include "support/game/GameWorld.h"

namespace {

class ItemSizes : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    ItemTemplates::Register();
    ItemsData::Init(GetParam());
  }
  // The side of the picture box the template draws for `name` at a catalogue scale.
  [[nodiscard]] float Box(const std::string& name, float scale) const {
    engine::GameObject* made = engine::Resources::Instantiate("Items/Room" + std::to_string(GetParam()) + "/" + name);
    EXPECT_NE(made, nullptr) << name;
    if (!made) return 0;
    const float side = made->GetComponent<engine::SpriteRenderer>()->sprite.size.x * scale;
    engine::GameObject::Destroy(made);
    return side;
  }
  sr_test::GameWorld game_;
};

TEST_P(ItemSizes, EveryItemTidyVersionAndHintIsAtLeastAFingerWide) {
  std::map<std::string, float> smallest;  // item name -> the smallest catalogue scale it is drawn at
  for (const auto& [key, record] : *ItemsData::ActiveRoom) {
    const std::string name = ItemNameFromKey(key);
    const float scale = std::min(record.SCALE.x, record.SCALE.y);
    smallest[name] = smallest.contains(name) ? std::min(smallest[name], scale) : scale;
    const float box = Box(name, scale);
    EXPECT_GE(box, ItemTemplates::kMinItemBox - 0.01f) << key;
    if (TidyName(name) != name) {
      EXPECT_FLOAT_EQ(Box(TidyName(name), scale), box) << key << ": the tidy version grows with it";
    }
  }
  // Items that every entry draws large enough keep their catalogue size.
  for (const auto& [name, scale] : smallest) {
    if (scale * engine::Sprite::kItemUnits >= ItemTemplates::kMinItemBox) {
      EXPECT_FLOAT_EQ(Box(name, 1), engine::Sprite::kItemUnits) << name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Rooms, ItemSizes, ::testing::Range(1, 9),
                         [](const auto& info) { return "Room" + std::to_string(info.param); });

// Outside the room being played nothing is known of an item's size: the plain picture.
TEST(ItemSizesOutsideTheRoom, ATemplateOfAnotherRoomKeepsThePlainPicture) {
  ItemsData::Init(2);
  EXPECT_FLOAT_EQ(ItemTemplates::PictureUnits(1, "Candle"), engine::Sprite::kItemUnits);
  EXPECT_GT(ItemTemplates::PictureUnits(2, "Cobweb"), engine::Sprite::kItemUnits);
}

}  // namespace
