// The eight room tables against the catalogue's rules: keys and order,
// entries per action, tools, anchors, holders and the crossed pairs of
// interchangeable items; a few values that play depends on; and the
// artist's anchor list (assets/layouts/anchors.md) agreeing with the tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "state/ItemNames.h"
#include "state/ItemsData.h"

#include "FreshCatalogue.h"

namespace {

using enum ItemActionType;
using Names = std::vector<std::string>;

// Entries per action, in the order the size table lists them.
constexpr std::array<ItemActionType, 7> kCountedActions = {clean, dispose, rotate, move, moveAndChangeSprite, changeSprite,
                                                          eraseSprite};

// A stretch of neighbouring entries with the same action. One action may have several runs in a
// room: in room 1, move appears before and after the rotate items.
struct Run {
  ItemActionType action;
  const char* keys;  // space-separated, in the order they are added
};

// The size, the counts and the runs state the same facts in three ways, so a slip in one is caught
// by the others. For room 1 the counts 6+0+3+10+2+2+1 give 24, and so do the runs 6+2+2+1+6+3+4.
struct RoomRules {
  int room;
  std::size_t entries;
  std::array<int, 7> perAction;  // counts for kCountedActions
  std::vector<Run> runs;
  std::vector<int> missingStarts, missingEnds;  // numbers the room's layout skips
};

// The order of the runs and of the keys within them is part of the expectation, so moving an entry
// in a room table means moving it here too. In each row the braces follow the field order of
// RoomRules: the two lists at the end are the skipped start numbers, then the skipped end numbers,
// so room 1 has no A22 and no E13.
const std::vector<RoomRules>& Rules() {
  static const std::vector<RoomRules> rules = {
      {1, 24, {6, 0, 3, 10, 2, 2, 1},
       {{clean, "Cobweb*1 Cobweb*2 Stain*1 Stain*2 Dirt*1 Dirt*2"},
        {moveAndChangeSprite, "Pillow_A Knob_A"},
        {changeSprite, "Blanket_A LampShade_A"},
        {eraseSprite, "Drawer"},
        {move, "Candle Sweater Benkica Sock2 Sock1 Shorts"},
        {rotate, "Picture1 Picture2 Picture3"},
        {move, "Rocket PalmTree BabyMonitor PictureFrame"}},
       {22}, {13}},
      {2, 27, {6, 0, 0, 15, 4, 1, 1},
       {{clean, "Cobweb*1 Cobweb*2 Stain*1 Stain*2 Dirt*1 Dirt*2"},
        {eraseSprite, "Door"},
        {move, "HairCurlers HairBrushRound HairGel HairDryer HairBrushFlat"},
        {changeSprite, "DoorWashingMachine_A"},
        {move, "Shorts Sweater Benkica Sock1 Sock2 Apple1 Apple2 ShampooPurple Sponge SoapBotle"},
        {moveAndChangeSprite, "Towel_A HeartBottle_A ToothBrush_A ToothPaste_A"}},
       {33}, {}},
      {3, 30, {7, 6, 0, 5, 10, 2, 0},
       {{clean, "Cobweb*1 Cobweb*2 Dirt*1 Dirt*2 Stain*1 Stain*2 Stain*3"},
        {dispose, "AppleBad*1 AppleBad*2 CrumpledPaper*1 CrumpledPaper*2 BrokenPlate BananaBad"},
        {move, "Cup Cactus*1 Cactus*2 Vinegar Bread"},
        {changeSprite, "Door_A BreadBoxLid_A"},
        {moveAndChangeSprite, "Cup2_A Plate_A Salt_A Heart_A CuttingBoard_A Fork_A Spoon_A Knife_A Glowe_A TeaTowel_A"}},
       {}, {}},
      {4, 35, {6, 6, 7, 8, 7, 1, 0},
       {{clean, "Cobweb*1 Cobweb*2 Stain*1 Stain*2 Dirt*1 Dirt*2"},
        {rotate, "Picture1 Picture2 Lamp1 Lamp3 Chandelier Crown VaseAndFlowers"},
        {moveAndChangeSprite, "Blanket_A BookBlue_A BookPink_A Doily_A Flowers_A WheelScrew_A Cushion_A"},
        {changeSprite, "Curtain_A"},
        {move, "Cactus*1 Cactus*2 CandleBlue CandleWhite TeddyBear CoffeeCup*1 CoffeeCup*2 Kitty"},
        {dispose, "AppleBad*1 AppleBad*2 Paper CrumpledPaper1*1 CrumpledPaper1*2 BananaBad"}},
       {}, {}},
      {5, 35, {9, 6, 4, 6, 7, 2, 1},
       {{clean, "Cobweb*1 Cobweb*2 Cobweb*3 Stain*1 Stain*2 Stain*3 Dirt*1 Dirt*2 Dirt*3"},
        {moveAndChangeSprite, "Scissors_A Pen_A Pencil_A PinkBook_A GreenBook_A BlueBook_A BrownBook_A"},
        {changeSprite, "LampSpring_A Vase_A"},
        {move, "Box Quill PinkCandle PalmTree BlueCandle CoffeeCup"},
        {dispose, "Paper BrokenPlate CrumpledPaper1*1 CrumpledPaper1*2 Apple Banana"},
        {rotate, "Painting3 Painting2 Chandelier Clock"},
        {eraseSprite, "Curtain"}},
       {32}, {}},
      {6, 39, {7, 6, 5, 18, 2, 1, 0},
       {{clean, "Cobweb*1 Cobweb*2 Cobweb*3 Stain*1 Stain*2 Dirt*1 Dirt*2"},
        {dispose, "Apple*1 Apple*2 Banana CrumpledPaper*1 CrumpledPaper*2 BrokenPlate"},
        {rotate, "Poster MushrumShade O Note Painting"},
        {move, "TeaPot LavaLamp FlowerPot1 FlowerPot2 Lego1 Lego2 Puppy Kitty TeddyBear TeaCup1 TeaCup2 LetterBricks Ball "
               "RubberDucky Airplane Car Elephant Octopuss"},
        {changeSprite, "ToyChestLid_A"},
        {moveAndChangeSprite, "Book_A Book2_A"}},
       {}, {}},
      {7, 38, {9, 7, 3, 10, 6, 2, 1},
       {{clean, "Cobweb*1 Cobweb*2 Cobweb*3 Stain*1 Stain*2 Stain*3 Dirt*1 Dirt*2 Dirt*3"},
        {eraseSprite, "Drawer"},
        {rotate, "Picture1 Picture2 Picture3"},
        {dispose, "BrokenPlate CrumpledPaper*1 CrumpledPaper*2 CrumpledPaper*3 AppleBad*1 AppleBad*2 BananaBad"},
        {move, "Shoes1 Shoe2 Shoe3 Shoe4 Shoe5"},
        {changeSprite, "Stool_A Vase_A"},
        {moveAndChangeSprite, "Knob_A Vest_A Sweater_A Benka_A Jacket_A Shirt_A"},
        {move, "Shorts Sock1 Sock2 Sock3 Sock4"}},
       {}, {}},
      {8, 39, {9, 0, 4, 15, 7, 3, 1},
       {{clean, "Cobweb*1 Cobweb*2 Cobweb*3 Stain*1 Stain*2 Stain*3 Dirt*1 Dirt*2 Dirt*3"},
        {eraseSprite, "Drawer"},
        {changeSprite, "Door_A Perfume_A Poster_A"},
        {moveAndChangeSprite, "GreenBook_A PinkBook_A Shoe_A Brush_A Flower_A EyeShadow_A Brush2_A"},
        {rotate, "Chandelier Lamp Picture1 Picture2"},
        {move, "CandlePink CandleWhite Powder Perfume2 HairBrushRound HairBrushFlat HairDryer HairCurlers HairStraightener "
               "Wig1 Wig2 Comb Bracelete Necklace Tiara"}},
       {}, {}},
  };
  return rules;
}

// What a holder should contain and how its members behave. The name is the holder's full key,
// while contents uses tidy item names, so the entry "Cup2_A" is listed as "Cup2_B". memberFactors
// is the set of end scale factors a member may have, not one factor for each member.
struct Holder {
  int room;
  const char* name;
  ItemActionType action;
  const char* contents;  // ";"-separated, order free
  bool membersDestroyWithHolder;
  std::vector<float> memberFactors;
};

// The washing machine door is the one holder here whose members are not destroyed with it. Rooms 4
// and 5 have no row, which means that they must have no holders at all.
const std::vector<Holder> kHolders = {
    {1, "Drawer", eraseSprite, "Benkica;Sweater;Sock2;Sock1;Shorts", true, {0.6f, 0.7f}},
    {2, "Door", eraseSprite, "HairCurlers;HairBrushRound;HairGel;HairDryer;HairBrushFlat", true, {0.001f}},
    {2, "DoorWashingMachine_A", changeSprite, "Shorts;Sweater;Benkica;Sock1;Sock2", false, {0.701f}},
    {3, "Door_A", changeSprite, "Cup;Cup2_B;Plate_B", true, {1.0f}},
    {3, "BreadBoxLid_A", changeSprite, "Bread", true, {1.0f}},
    {6, "ToyChestLid_A", changeSprite, "Ball;RubberDucky;Airplane;LetterBricks;Car;Elephant;Octopuss", true, {0.001f}},
    {7, "Drawer", eraseSprite, "Shorts;Sock1;Sock2;Sock3;Sock4", true, {0.001f}},
    {8, "Drawer", eraseSprite, "Bracelete;Necklace;Tiara", true, {0.45f}},
    {8, "Door_A", changeSprite, "Comb;Wig2;Wig1;HairStraightener;HairCurlers;HairDryer;HairBrushFlat;HairBrushRound;Powder", true,
     {0.6f, 0.7f, 0.8f}},
};

// An item that may also end at its partner's place. alternativeName is the partner's item name
// without a star suffix, not its key.
struct CrossedEnd {
  int room;
  const char* key;
  const char* end;
  const char* alternative;
  const char* alternativeName;
};

// Each pair has two rows, one for each direction. Keys that differ only after the star share a
// name, so both cactuses name "Cactus", while "Lego1" and "Lego2" are different names and each
// gives the other's.
const std::vector<CrossedEnd> kCrossedEnds = {
    {3, "Cactus*1", "E2", "E3", "Cactus"},          {3, "Cactus*2", "E3", "E2", "Cactus"},
    {4, "Cactus*1", "E9", "E10", "Cactus"},         {4, "Cactus*2", "E10", "E9", "Cactus"},
    {4, "CoffeeCup*1", "E14", "E15", "CoffeeCup"},  {4, "CoffeeCup*2", "E15", "E14", "CoffeeCup"},
    {6, "FlowerPot1", "E3", "E4", "FlowerPot2"},    {6, "FlowerPot2", "E4", "E3", "FlowerPot1"},
    {6, "Lego1", "E5", "E6", "Lego2"},              {6, "Lego2", "E6", "E5", "Lego1"},
    {6, "TeaCup1", "E11", "E12", "TeaCup2"},        {6, "TeaCup2", "E12", "E11", "TeaCup1"},
};

using RoomTables = FreshCatalogue;

// Fills the room if needed and makes it the active one. The reference is to that room's own
// dictionary, not to ActiveRoom, so it and pointers to its records still hold after a call for
// another room, as the comparisons between rooms below need.
const ItemDictionary& Room(int room) {
  ItemsData::Init(room);
  return *ItemsData::ActiveRoom;
}

// Searching backwards from position 0 can match only at the very start, so the rest of the string
// is not searched.
bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// Reading with >> skips any amount of white space. The long key lists are split over two literals
// that the compiler joins, so the first must end in a space: without it "Ball" and "RubberDucky"
// would become one key.
Names Words(const char* spaced) {
  std::istringstream in(spaced);
  Names out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Takes its argument by value, so the caller's list keeps its order.
Names Sorted(Names names) {
  std::sort(names.begin(), names.end());
  return names;
}

// The number of an anchor name "A12" / "E3", or -1 when it is not one.
int AnchorNumber(const std::string& anchor, char letter, int highest) {
  // Refuses a lone letter, another letter and a leading zero: "A", "E3" when A is wanted, "A0" and
  // "A07" all give -1.
  if (anchor.size() < 2 || anchor[0] != letter || anchor[1] == '0') return -1;
  // std::stoi would read "12x" as 12 and throw on text without digits, so each character is
  // checked first.
  if (!std::all_of(anchor.begin() + 1, anchor.end(), [](char c) { return c >= '0' && c <= '9'; })) return -1;
  const int n = std::stoi(anchor.substr(1));
  // A well-formed number above the limit counts as no anchor: with a limit of 48, "A48" gives 48
  // and "A49" gives -1.
  return n <= highest ? n : -1;
}

// Numbers from 1 to the highest used, without the ones the layout skips.
void ExpectNumberedFromOne(const std::set<int>& used, const std::vector<int>& missing, const char* kind) {
  // The loop below reads the largest element, which an empty set does not have. The assertion
  // leaves this helper only; the calling test goes on.
  ASSERT_FALSE(used.empty()) << kind;
  std::set<int> expected;
  // The range ends at the highest number in use. With 1, 2 and 4 used and 3 listed as missing, the
  // expected set is 1, 2, 4; if 3 were not listed, the comparison would fail.
  for (int n = 1; n <= *used.rbegin(); ++n)
    if (std::find(missing.begin(), missing.end(), n) == missing.end()) expected.insert(n);
  EXPECT_EQ(used, expected) << kind << " anchors should run from 1 with no holes but the skipped ones";
}

// Flattens the runs into two parallel lists, one key and one action for each entry, then walks
// them alongside the dictionary, which enumerates in the order of addition.
void ExpectKeysAndActions(const RoomRules& rules, const ItemDictionary& room) {
  Names keys;
  std::vector<ItemActionType> actions;
  for (const Run& run : rules.runs)
    for (const std::string& key : Words(run.keys)) {
      keys.push_back(key);
      actions.push_back(run.action);
    }
  // Both sizes must be asserted before the loop: it indexes keys and actions by the entry's
  // position, and a room longer than the lists would read past their end.
  ASSERT_EQ(room.size(), rules.entries);
  ASSERT_EQ(keys.size(), rules.entries) << "the expected key runs disagree with the room's size";
  std::size_t i = 0;
  for (const auto& [key, d] : room) {
    EXPECT_EQ(key, keys[i]) << "entry " << i;
    // Compares the names, not the enum values, so that a failure prints readable text.
    EXPECT_EQ(ItemActionTypeName(d.ACTION), ItemActionTypeName(actions[i])) << key;
    ++i;
  }
  std::map<ItemActionType, int> counts;
  for (const auto& entry : room) counts[entry.second.ACTION]++;
  // Looking up an action that did not occur adds it with a count of 0, which is what a 0 in
  // perAction expects.
  for (std::size_t a = 0; a < kCountedActions.size(); ++a)
    EXPECT_EQ(counts[kCountedActions[a]], rules.perAction[a]) << ItemActionTypeName(kCountedActions[a]);
  // These two actions are not among the counted ones, so an entry using either would otherwise
  // escape the counts.
  EXPECT_EQ(counts[hide] + counts[none], 0);
}

// The tool follows from the action and the start of the key: an entry that is not cleaned must
// have none.
void ExpectToolsByName(const ItemDictionary& room) {
  for (const auto& [key, d] : room) {
    ToolType expected = ToolType::none;
    if (d.ACTION == clean) {
      // The choice below treats whatever is neither cobweb nor stain as dirt, so an unknown kind
      // has to stop here first.
      ASSERT_TRUE(StartsWith(key, "Cobweb") || StartsWith(key, "Stain") || StartsWith(key, "Dirt")) << key << " is no dirt";
      expected = StartsWith(key, "Cobweb") ? ToolType::duster : StartsWith(key, "Stain") ? ToolType::sponge : ToolType::brush;
    }
    EXPECT_EQ(ToolTypeName(d.TOOL), ToolTypeName(expected)) << key;
  }
}

// Anchor names are unique within a room, separately for starts and ends, and their numbers must
// run without unexpected gaps. The two owner maps remember which key claimed an anchor first, so
// that a clash can name both entries.
void ExpectAnchors(const RoomRules& rules, const ItemDictionary& room) {
  std::map<std::string, std::string> startOwner, endOwner;
  std::set<int> startNumbers, endNumbers;
  for (const auto& [key, d] : room) {
    // Empty parts are kept on purpose: a missing list or a stray ";" yields "", which is not an
    // anchor and is reported. So each entry needs at least one start anchor.
    const Names starts = SplitKeepingEmpty(d.START_POS_ANCHORS);
    for (const std::string& a : starts) {
      const int n = AnchorNumber(a, 'A', 48);
      EXPECT_GT(n, 0) << key << ": start anchor \"" << a << "\"";
      // A bad name puts -1 into the set, so the numbering check at the end fails for it as well.
      startNumbers.insert(n);
      // emplace does not replace an existing entry: on a clash, fresh is false and at points to
      // the earlier owner.
      const auto [at, fresh] = startOwner.emplace(a, key);
      EXPECT_TRUE(fresh) << a << " is a start anchor of both " << at->second << " and " << key;
    }
    // These three actions need an end anchor. An entry that is cleaned, disposed of, rotated or
    // erased must not have one.
    const bool goesSomewhere = d.ACTION == move || d.ACTION == moveAndChangeSprite || d.ACTION == changeSprite;
    // Comparing the two booleans catches both mistakes, an end anchor that is missing and one that
    // should not be there.
    EXPECT_EQ(!d.END_POS_ANCHOR.empty(), goesSomewhere) << key << " end anchor \"" << d.END_POS_ANCHOR << "\"";
    if (d.END_POS_ANCHOR.empty()) continue;
    const int n = AnchorNumber(d.END_POS_ANCHOR, 'E', 25);
    EXPECT_GT(n, 0) << key << ": end anchor \"" << d.END_POS_ANCHOR << "\"";
    endNumbers.insert(n);
    const auto [at, fresh] = endOwner.emplace(d.END_POS_ANCHOR, key);
    EXPECT_TRUE(fresh) << d.END_POS_ANCHOR << " is the end anchor of both " << at->second << " and " << key;
  }
  // Names the exact anchor if a skipped number comes into use, where the comparison of whole sets
  // below prints all the numbers.
  for (int gap : rules.missingStarts) EXPECT_EQ(startNumbers.count(gap), 0u) << "A" << gap;
  for (int gap : rules.missingEnds) EXPECT_EQ(endNumbers.count(gap), 0u) << "E" << gap;
  ExpectNumberedFromOne(startNumbers, rules.missingStarts, "start");
  ExpectNumberedFromOne(endNumbers, rules.missingEnds, "end");
}

// Alternatives only where the crossed-pair list has them, each naming the
// partner's own end anchor and item name.
void ExpectCrossedPairs(int roomNumber, const ItemDictionary& room) {
  using Row = std::tuple<std::string, std::string, std::string, std::string>;
  // Whole rows are compared as sets, so an alternative absent from the table, one not in the list
  // and a wrong value in either all fail, whatever their order.
  std::set<Row> expected, found;
  for (const CrossedEnd& c : kCrossedEnds)
    if (c.room == roomNumber) expected.emplace(c.key, c.end, c.alternative, c.alternativeName);
  for (const auto& [key, d] : room) {
    // An entry with only one of the two fields filled is not skipped; it goes on and fails the
    // size comparison below.
    if (d.END_POS_ANCHOR2.empty() && d.PREFAB2.empty()) continue;
    found.emplace(key, d.END_POS_ANCHOR, d.END_POS_ANCHOR2, d.PREFAB2);
    const Names anchors = SplitDroppingEmpty(d.END_POS_ANCHOR2), prefabs = SplitDroppingEmpty(d.PREFAB2);
    // The two lists are matched by position, anchor i with name i, so they must be equally long
    // before the loop indexes both.
    ASSERT_EQ(anchors.size(), prefabs.size()) << key;
    for (std::size_t i = 0; i < anchors.size(); ++i) {
      // Finds the partner by its own end anchor. In room 4, "Cactus*1" ends at E9 with alternative
      // E10; the entry ending at E10 is "Cactus*2", its name is "Cactus", and its alternative is
      // E9 again, so the pair is crossed.
      const auto partner = std::find_if(room.begin(), room.end(), [&](const auto& e) { return e.second.END_POS_ANCHOR == anchors[i]; });
      ASSERT_NE(partner, room.end()) << key << ": no entry ends at " << anchors[i];
      EXPECT_NE(partner->first, key);
      EXPECT_EQ(ItemNameFromKey(partner->first), prefabs[i]) << key;
      // Compares the partner's whole list with this single anchor, so a partner with two
      // alternatives would fail too.
      EXPECT_EQ(partner->second.END_POS_ANCHOR2, d.END_POS_ANCHOR) << key << " and " << partner->first << " are not crossed";
    }
  }
  EXPECT_EQ(found, expected);
}

// Membership is stored twice, as ITEM_HOLDER on the item and as ITEMS_LIST on the holder. The
// function first gathers members from the items' side, then checks that the holders agree, and
// last compares both with kHolders.
void ExpectHolders(int roomNumber, const ItemDictionary& room) {
  std::map<std::string, Names> members;  // holder name -> tidy names of what goes in
  for (const auto& [key, d] : room) {
    if (d.ITEM_HOLDER.empty()) continue;
    // ITEM_HOLDER must be the holder's full key, so it is looked up as it stands, with "_A"
    // included.
    EXPECT_TRUE(room.Contains(d.ITEM_HOLDER)) << key << " goes into \"" << d.ITEM_HOLDER << "\", which is not in the room";
    // Holders list items by their tidy names, so "Cup2_A" is recorded as "Cup2_B"; names without
    // "_A" stay the same.
    members[d.ITEM_HOLDER].push_back(TidyName(ItemNameFromKey(key)));
  }
  for (const auto& [key, d] : room) {
    // Checked when either side claims contents: a list without members and members without a list
    // both fail.
    if (!d.ITEMS_LIST.empty() || members.count(key)) {
      EXPECT_EQ(Sorted(SplitDroppingEmpty(d.ITEMS_LIST)), Sorted(members[key])) << "contents of " << key;
    }
  }

  std::set<std::string> expectedHolders;
  for (const Holder& h : kHolders) {
    if (h.room != roomNumber) continue;
    expectedHolders.insert(h.name);
    const ItemData* holder = room.Find(h.name);
    // The holder is dereferenced below, so a missing one has to end the function here.
    ASSERT_NE(holder, nullptr) << h.name;
    EXPECT_EQ(ItemActionTypeName(holder->ACTION), ItemActionTypeName(h.action)) << h.name;
    EXPECT_EQ(Sorted(SplitDroppingEmpty(holder->ITEMS_LIST)), Sorted(SplitDroppingEmpty(h.contents))) << h.name;
    for (const auto& [key, d] : room) {
      if (d.ITEM_HOLDER != h.name) continue;
      EXPECT_EQ(d.DESTROY_WITH_I_H, h.membersDestroyWithHolder) << key;
      if (holder->ACTION == eraseSprite) {
        // Independent of the flag in kHolders: even if a row there said otherwise, whatever goes
        // into an erased holder must be destroyed with it.
        EXPECT_TRUE(d.DESTROY_WITH_I_H) << key << " must vanish with " << h.name;
      }
      // The factors are matched exactly. This works because both sides come from float literals,
      // and it keeps 0.701 apart from 0.7.
      EXPECT_NE(std::find(h.memberFactors.begin(), h.memberFactors.end(), d.END_SCALE_FACTOR), h.memberFactors.end())
          << key << " end scale factor " << d.END_SCALE_FACTOR;
    }
  }
  std::set<std::string> holders;
  for (const auto& entry : members) holders.insert(entry.first);
  // The loop over kHolders finds holders that the tables lack; this comparison also finds holders
  // in the tables that kHolders does not mention.
  EXPECT_EQ(holders, expectedHolders);
}

TEST_F(RoomTables, EveryRoomFollowsTheCatalogueRules) {
  std::size_t total = 0;
  for (const RoomRules& rules : Rules()) {
    // The helpers report failures from their own lines, so the trace is what tells which room was
    // being checked. An assertion inside a helper ends that helper alone, and the remaining checks
    // still run for the room.
    SCOPED_TRACE("room " + std::to_string(rules.room));
    const ItemDictionary& room = Room(rules.room);
    total += room.size();
    ExpectKeysAndActions(rules, room);
    ExpectToolsByName(room);
    ExpectAnchors(rules, room);
    ExpectCrossedPairs(rules.room, room);
    ExpectHolders(rules.room, room);
  }
  // The sizes add up as 24+27+30+35+35+39+38+39 = 267.
  EXPECT_EQ(total, 267u);
}

TEST_F(RoomTables, ValuesThatPlayDependsOn) {
  const ItemData* sock1 = Room(1).Find("Sock1");
  ASSERT_NE(sock1, nullptr);
  // The order of the start anchors is checked here as well, while the general anchor rules only
  // look at their names and numbers.
  EXPECT_EQ(SplitKeepingEmpty(sock1->START_POS_ANCHORS), (Names{"A27", "A28", "A33"}));

  // The same key in different rooms is a different record with its own values.
  const ItemData* bedroomShorts = Room(1).Find("Shorts");
  // The first pointer stays valid although this call makes another room active.
  const ItemData* bathroomShorts = Room(2).Find("Shorts");
  ASSERT_TRUE(bedroomShorts && bathroomShorts);
  EXPECT_NE(bedroomShorts, bathroomShorts);
  EXPECT_EQ(bedroomShorts->ITEM_HOLDER, "Drawer");
  EXPECT_EQ(bedroomShorts->END_SCALE_FACTOR, 0.7f);
  EXPECT_EQ(bathroomShorts->ITEM_HOLDER, "DoorWashingMachine_A");
  // Exact comparison on purpose: 0.701f and 0.7f are separate values, and rounding one to the
  // other in the table must fail.
  EXPECT_EQ(bathroomShorts->END_SCALE_FACTOR, 0.701f);
  EXPECT_NE(bathroomShorts->END_SCALE_FACTOR, 0.7f);

  // Real end rotations close to upright are not the "same as start" stand-in.
  struct EndRot { int room; const char* key; float endRot; };
  // Compared exactly, so 0.01 must not be tidied to 0, nor 0 or -1 be replaced by the default
  // -999.
  for (const EndRot c : {EndRot{6, "Book_A", 0.0f}, EndRot{3, "Cup2_A", -1.0f}, EndRot{1, "Picture1", 0.01f}, EndRot{6, "Poster", 0.01f},
                         EndRot{7, "Picture1", 0.01f}, EndRot{4, "Picture1", 8.0f}}) {
    const ItemData* d = Room(c.room).Find(c.key);
    ASSERT_NE(d, nullptr) << c.key;
    EXPECT_EQ(d->END_ROT, c.endRot) << "room " << c.room << " " << c.key;
  }

  // Room 5's curtain is the largest item, room 8's poster the smallest.
  const auto area = [](const ItemData& d) { return d.SCALE.x * d.SCALE.y; };
  std::size_t longestStartList = 0;
  for (int r = 1; r <= 8; ++r) {
    for (const auto& [key, d] : Room(r)) {
      const std::string where = "room " + std::to_string(r) + " " + key;
      // The bound is strict and skips only the curtain, so no other item may reach its area of 110
      // * 110 = 12100.
      if (!(r == 5 && key == "Curtain")) {
        EXPECT_LT(area(d), 110.0f * 110.0f) << where;
      }
      // The same from below: each item but the poster must have more than 21 * 22 = 462.
      if (!(r == 8 && key == "Poster_A")) {
        EXPECT_GT(area(d), 21.0f * 22.0f) << where;
      }
      longestStartList = std::max(longestStartList, SplitKeepingEmpty(d.START_POS_ANCHORS).size());
    }
  }
  // The loop leaves these two items out, so their sizes are pinned here; together with the bounds
  // this makes them the only largest and smallest.
  EXPECT_EQ(Room(5).Find("Curtain")->SCALE, (engine::Vector2{110, 110}));
  EXPECT_EQ(Room(8).Find("Poster_A")->SCALE, (engine::Vector2{21, 22}));
  // Three is reached and not exceeded, for example by "Sock1" in room 1 with A27, A28 and A33.
  EXPECT_EQ(longestStartList, 3u);
}

// The artist places anchors from assets/layouts/anchors.md; a table change
// that is not carried over there would leave items without a place.
TEST_F(RoomTables, AnchorListForTheArtistMatchesTheTables) {
  // The path is built from the source folder, so the result does not depend on the directory the
  // test is started from.
  std::ifstream in(std::string(SR_SOURCE_DIR) + "/assets/layouts/anchors.md");
  ASSERT_TRUE(in) << "assets/layouts/anchors.md is missing";
  using Row = std::tuple<int, std::string, std::string, std::string, std::string>;  // room, anchor, key, action, alternative for
  // Both sides are reduced to the same five-part rows and kept in sets, so the order of lines in
  // the document does not matter.
  std::set<Row> listed, expected;
  int room = 0;
  for (std::string line; std::getline(in, line);) {
    // The prefix is 8 characters long, so the number starts at index 8. It applies to each table
    // row until the next such heading.
    if (StartsWith(line, "## Room ")) room = std::stoi(line.substr(8));
    if (!StartsWith(line, "| ")) continue;
    Names cells;
    // Dropping the leading bar keeps an empty cell from appearing before the first one. A closing
    // bar adds none, since getline finds nothing after it.
    std::istringstream row(line.substr(1));
    for (std::string cell; std::getline(row, cell, '|');) {
      // Trims the padding of the cell. One made only of spaces has no first character to find and
      // becomes an empty string.
      const auto first = cell.find_first_not_of(' '), last = cell.find_last_not_of(' ');
      cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
    }
    // Rows may be shorter or longer than four cells; afterwards cells 0 to 3 can be indexed, and
    // missing ones are empty.
    cells.resize(4);
    // A row whose anchor is mistyped is skipped here too, but it does not go unnoticed: the anchor
    // it should have listed is then reported as not listed.
    if (AnchorNumber(cells[0], 'A', 48) < 0 && AnchorNumber(cells[0], 'E', 25) < 0) continue;  // headings
    listed.emplace(room, cells[0], cells[1], cells[2], cells[3]);
  }
  for (int r = 1; r <= 8; ++r) {
    const ItemDictionary& d = Room(r);
    for (const auto& [key, item] : d) {
      const std::string action(ItemActionTypeName(item.ACTION));
      // One row for each start anchor, so "Sock1" in room 1 gives three. The last column stays
      // empty because alternatives concern end anchors only.
      for (const std::string& a : SplitKeepingEmpty(item.START_POS_ANCHORS)) expected.emplace(r, a, key, action, "");
      if (item.END_POS_ANCHOR.empty()) continue;
      std::string alternativeFor;
      // Looks in the opposite direction to the table: it collects the entries that name this end
      // anchor as their alternative. In room 4, E10 belongs to "Cactus*2" and is the alternative
      // of "Cactus*1", so its row ends with "Cactus*1". Several would be joined with ", " in the
      // order of the table.
      for (const auto& [other, o] : d) {
        const Names alts = SplitDroppingEmpty(o.END_POS_ANCHOR2);
        if (std::find(alts.begin(), alts.end(), item.END_POS_ANCHOR) != alts.end())
          alternativeFor += (alternativeFor.empty() ? "" : ", ") + other;
      }
      expected.emplace(r, item.END_POS_ANCHOR, key, action, alternativeFor);
    }
  }
  std::vector<Row> missing, extra;
  // set_difference needs both ranges sorted the same way, which the two sets provide. A row with
  // one differing cell turns up twice, as missing with the table's values and as extra with the
  // document's.
  std::set_difference(expected.begin(), expected.end(), listed.begin(), listed.end(), std::back_inserter(missing));
  std::set_difference(listed.begin(), listed.end(), expected.begin(), expected.end(), std::back_inserter(extra));
  // Adds one failure for each row, so a single run shows all the differences.
  for (const Row& m : missing) ADD_FAILURE() << "room " << std::get<0>(m) << ": " << std::get<1>(m) << " for " << std::get<2>(m) << " not listed";
  for (const Row& e : extra) ADD_FAILURE() << "room " << std::get<0>(e) << ": " << std::get<1>(e) << " for " << std::get<2>(e) << " not in the tables";
}

}  // namespace
