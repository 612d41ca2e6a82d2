// The catalogue's naming rules: keys to item names, tidy names, and the two
// ways of splitting ";" lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/ItemNames.h"

namespace {

using Parts = std::vector<std::string>;

// The cut is at the first star, so "Odd*1*2" gives "Odd" and not "Odd*1". A key without a star is
// returned whole, and "*3" gives an empty name.
TEST(ItemNames, NameIsTheKeyUpToTheFirstStar) {
  struct Case { const char* key; const char* name; };
  for (const Case c : {Case{"Cobweb*2", "Cobweb"}, Case{"CrumpledPaper1*2", "CrumpledPaper1"}, Case{"Pillow_A", "Pillow_A"},
                       Case{"Odd*1*2", "Odd"}, Case{"*3", ""}, Case{"", ""}})
    EXPECT_EQ(ItemNameFromKey(c.key), c.name) << c.key;
}

// Each "_A" is replaced wherever it stands, not just at the end: "Mid_Axe_A" becomes "Mid_Bxe_B".
// The match is case-sensitive, so "Lower_a" stays as it is.
TEST(ItemNames, TidyNameSwapsEveryUnderscoreA) {
  struct Case { const char* name; const char* tidy; };
  for (const Case c : {Case{"Pillow_A", "Pillow_B"}, Case{"DoorWashingMachine_A", "DoorWashingMachine_B"}, Case{"Picture1", "Picture1"},
                       Case{"Two_A_A", "Two_B_B"}, Case{"Mid_Axe_A", "Mid_Bxe_B"}, Case{"Lower_a", "Lower_a"},
                       Case{"Ends_", "Ends_"}, Case{"", ""}})
    EXPECT_EQ(TidyName(c.name), c.tidy) << c.name;
}

// "A1;;A2;" gives four parts, the last one empty because of the closing separator. Even an empty
// string gives one empty part, not an empty list.
TEST(ItemNames, SplitKeepingEmptyKeepsEveryPart) {
  EXPECT_EQ(SplitKeepingEmpty("A27;A28;A33"), (Parts{"A27", "A28", "A33"}));
  EXPECT_EQ(SplitKeepingEmpty("A1;;A2;"), (Parts{"A1", "", "A2", ""}));
  EXPECT_EQ(SplitKeepingEmpty(""), (Parts{""}));
  EXPECT_EQ(SplitKeepingEmpty("A1,A2", ','), (Parts{"A1", "A2"}));
}

// An empty string or bare separators give an empty list, so a loop over the result does not run.
TEST(ItemNames, SplitDroppingEmptyLeavesOnlyNames) {
  EXPECT_EQ(SplitDroppingEmpty("E2;;E3;"), (Parts{"E2", "E3"}));
  EXPECT_EQ(SplitDroppingEmpty(";Cactus"), (Parts{"Cactus"}));
  EXPECT_TRUE(SplitDroppingEmpty("").empty());
  EXPECT_TRUE(SplitDroppingEmpty(";;").empty());
}

}  // namespace
