// Room 6, the playroom: 39 tasks. Dirt, rubbish for the bin, crooked
// decorations, toys and ornaments (the flower pots, the Lego pieces and the
// tea cups come in pairs that may swap places), the toys that go into the toy
// chest and the books. Anchor names match the room's layout
// (assets/layouts/anchors.md).
#include "state/tables/RoomItems.h"

// Adds the playroom's tasks, most of them plain entries that stand alone, and two kinds that refer
// to each other by key. Swapping pairs name each other in PREFAB2 and cross their end anchors; the
// toys name the chest lid in ITEM_HOLDER and the lid names them in ITEMS_LIST. These links are
// plain strings that the compiler cannot check, so renaming a key means changing it in every entry
// that mentions it. Start anchors A1 to A48 and first end anchors E1 to E21 are each given to one
// entry.
void AddRoom6Items(ItemDictionary& room) {
  using enum ItemActionType;
  constexpr ToolType duster = ToolType::duster, sponge = ToolType::sponge, brush = ToolType::brush;

  // Dirt may list two start anchors as well, here and for the third cobweb; its rotation and size
  // are the same for both.
  room.Add("Cobweb*1", {.ACTION = clean, .SCALE = {35, 35}, .START_POS_ANCHORS = "A1;A2", .TOOL = duster});
  room.Add("Cobweb*2", {.ACTION = clean, .SCALE = {32, 32}, .START_POS_ANCHORS = "A3", .START_ROT = 30, .TOOL = duster});
  room.Add("Cobweb*3", {.ACTION = clean, .SCALE = {30, 30}, .START_POS_ANCHORS = "A4;A5", .START_ROT = -20, .TOOL = duster});
  room.Add("Stain*1", {.ACTION = clean, .SCALE = {35, 35}, .START_POS_ANCHORS = "A6", .TOOL = sponge});
  room.Add("Stain*2", {.ACTION = clean, .SCALE = {30, 30}, .START_POS_ANCHORS = "A7", .START_ROT = 50, .TOOL = sponge});
  room.Add("Dirt*1", {.ACTION = clean, .SCALE = {40, 30}, .START_POS_ANCHORS = "A8", .TOOL = brush});
  room.Add("Dirt*2", {.ACTION = clean, .SCALE = {38, 28}, .START_POS_ANCHORS = "A9", .TOOL = brush});

  room.Add("Apple*1", {.ACTION = dispose, .SCALE = {42, 42}, .START_POS_ANCHORS = "A10"});
  room.Add("Apple*2", {.ACTION = dispose, .SCALE = {40, 40}, .START_POS_ANCHORS = "A11", .START_ROT = 30});
  room.Add("Banana", {.ACTION = dispose, .SCALE = {38, 38}, .START_POS_ANCHORS = "A12"});
  room.Add("CrumpledPaper*1", {.ACTION = dispose, .SCALE = {32, 32}, .START_POS_ANCHORS = "A13"});
  room.Add("CrumpledPaper*2", {.ACTION = dispose, .SCALE = {30, 30}, .START_POS_ANCHORS = "A14", .START_ROT = -25});
  room.Add("BrokenPlate", {.ACTION = dispose, .SCALE = {40, 40}, .START_POS_ANCHORS = "A15"});

  // Crooked decorations in this room all start tilted, by 12 to 15 to either side, and end at
  // 0.01, close enough to upright to look straight. They turn on the spot and so have no end
  // anchor.
  room.Add("Poster", {.ACTION = rotate, .SCALE = {35, 35}, .START_POS_ANCHORS = "A16", .START_ROT = -13, .END_ROT = 0.01f});
  room.Add("MushrumShade", {.ACTION = rotate, .SCALE = {38, 38}, .START_POS_ANCHORS = "A17", .START_ROT = 12, .END_ROT = 0.01f});
  room.Add("O", {.ACTION = rotate, .SCALE = {32, 32}, .START_POS_ANCHORS = "A18", .START_ROT = -15, .END_ROT = 0.01f});
  room.Add("Note", {.ACTION = rotate, .SCALE = {30, 30}, .START_POS_ANCHORS = "A19", .START_ROT = 14, .END_ROT = 0.01f});
  room.Add("Painting", {.ACTION = rotate, .SCALE = {40, 40}, .START_POS_ANCHORS = "A20", .START_ROT = -12, .END_ROT = 0.01f});

  // Start and end rotation are both 90, so the teapot is turned on its way by nothing. Leaving out
  // one of the two would put that end of the move at the default instead.
  room.Add("TeaPot", {.ACTION = move, .SCALE = {35, 35}, .END_POS_ANCHOR = "E1", .START_POS_ANCHORS = "A21;A22", .START_ROT = 90, .END_ROT = 90});
  room.Add("LavaLamp", {.ACTION = move, .SCALE = {36, 36}, .END_POS_ANCHOR = "E2", .START_POS_ANCHORS = "A23"});
  // The flower pots have keys of their own rather than a star and number, so PREFAB2 names the
  // other pot's key. Pot 1 belongs at E3 or E4 and pot 2 at E4 or E3, and both keep a rotation of
  // -90 throughout, so they fit either place without turning. The Lego pieces and the tea cups
  // follow the same crosswise pattern.
  room.Add("FlowerPot1", {.ACTION = move, .SCALE = {35, 35}, .END_POS_ANCHOR = "E3", .START_POS_ANCHORS = "A24;A25", .START_ROT = -90,
                          .END_ROT = -90, .END_POS_ANCHOR2 = "E4", .PREFAB2 = "FlowerPot2"});
  room.Add("FlowerPot2", {.ACTION = move, .SCALE = {35, 35}, .END_POS_ANCHOR = "E4", .START_POS_ANCHORS = "A26;A27", .START_ROT = -90,
                          .END_ROT = -90, .END_POS_ANCHOR2 = "E3", .PREFAB2 = "FlowerPot1"});
  room.Add("Lego1", {.ACTION = move, .SCALE = {35, 35}, .END_POS_ANCHOR = "E5", .START_POS_ANCHORS = "A28", .END_POS_ANCHOR2 = "E6",
                     .PREFAB2 = "Lego2"});
  room.Add("Lego2", {.ACTION = move, .SCALE = {35, 35}, .END_POS_ANCHOR = "E6", .START_POS_ANCHORS = "A29;A30", .END_POS_ANCHOR2 = "E5",
                     .PREFAB2 = "Lego1"});
  room.Add("Puppy", {.ACTION = move, .SCALE = {40, 40}, .END_POS_ANCHOR = "E7", .START_POS_ANCHORS = "A31"});
  room.Add("Kitty", {.ACTION = move, .SCALE = {40, 40}, .END_POS_ANCHOR = "E8", .START_POS_ANCHORS = "A32"});
  room.Add("TeddyBear", {.ACTION = move, .SCALE = {40, 40}, .END_POS_ANCHOR = "E9", .START_POS_ANCHORS = "A33"});
  room.Add("TeaCup1", {.ACTION = move, .SCALE = {35, 35}, .END_POS_ANCHOR = "E11", .START_POS_ANCHORS = "A36;A37", .END_POS_ANCHOR2 = "E12",
                       .PREFAB2 = "TeaCup2"});
  room.Add("TeaCup2", {.ACTION = move, .SCALE = {35, 35}, .END_POS_ANCHOR = "E12", .START_POS_ANCHORS = "A38;A39", .END_POS_ANCHOR2 = "E11",
                       .PREFAB2 = "TeaCup1"});
  // First of seven toys for the chest. Each has its own end anchor, names the lid as its holder
  // and sets DESTROY_WITH_I_H. The end factor of 0.001 leaves next to nothing of the toy: a
  // thousandth of 45 is 0.045. The lid's entry comes later in the table, so at this point the
  // holder is a name that has no entry yet.
  room.Add("LetterBricks", {.ACTION = move, .SCALE = {45, 45}, .END_SCALE_FACTOR = 0.001f, .END_POS_ANCHOR = "E10", .START_POS_ANCHORS = "A34;A35",
                            .ITEM_HOLDER = "ToyChestLid_A", .DESTROY_WITH_I_H = true});
  room.Add("Ball", {.ACTION = move, .SCALE = {35, 35}, .END_SCALE_FACTOR = 0.001f, .END_POS_ANCHOR = "E13", .START_POS_ANCHORS = "A40",
                    .ITEM_HOLDER = "ToyChestLid_A", .DESTROY_WITH_I_H = true});
  room.Add("RubberDucky", {.ACTION = move, .SCALE = {35, 35}, .END_SCALE_FACTOR = 0.001f, .END_POS_ANCHOR = "E14", .START_POS_ANCHORS = "A41",
                           .ITEM_HOLDER = "ToyChestLid_A", .DESTROY_WITH_I_H = true});
  room.Add("Airplane", {.ACTION = move, .SCALE = {35, 35}, .END_SCALE_FACTOR = 0.001f, .END_POS_ANCHOR = "E15", .START_POS_ANCHORS = "A42",
                        .ITEM_HOLDER = "ToyChestLid_A", .DESTROY_WITH_I_H = true});
  room.Add("Car", {.ACTION = move, .SCALE = {35, 35}, .END_SCALE_FACTOR = 0.001f, .END_POS_ANCHOR = "E16", .START_POS_ANCHORS = "A43",
                   .ITEM_HOLDER = "ToyChestLid_A", .DESTROY_WITH_I_H = true});
  // The elephant and the octopus are 25 by 25, smaller than the other toys, and use the same end
  // factor.
  room.Add("Elephant", {.ACTION = move, .SCALE = {25, 25}, .END_SCALE_FACTOR = 0.001f, .END_POS_ANCHOR = "E17", .START_POS_ANCHORS = "A44",
                        .ITEM_HOLDER = "ToyChestLid_A", .DESTROY_WITH_I_H = true});
  room.Add("Octopuss", {.ACTION = move, .SCALE = {25, 25}, .END_SCALE_FACTOR = 0.001f, .END_POS_ANCHOR = "E18", .START_POS_ANCHORS = "A45",
                        .ITEM_HOLDER = "ToyChestLid_A", .DESTROY_WITH_I_H = true});

  // The list holds the seven toys above by their exact keys, including the spelling Octopuss. Its
  // order differs from theirs: LetterBricks is added first but listed fourth. A toy added to or
  // taken from the chest needs both sides changed, its ITEM_HOLDER and this list.
  room.Add("ToyChestLid_A", {.ACTION = changeSprite, .SCALE = {35, 35}, .END_POS_ANCHOR = "E19", .START_POS_ANCHORS = "A46", .END_ROT = 0.01f,
                             .ITEMS_LIST = "Ball;RubberDucky;Airplane;LetterBricks;Car;Elephant;Octopuss"});

  room.Add("Book_A", {.ACTION = moveAndChangeSprite, .SCALE = {35, 35}, .END_POS_ANCHOR = "E20", .START_POS_ANCHORS = "A47", .END_ROT = 0});
  room.Add("Book2_A", {.ACTION = moveAndChangeSprite, .SCALE = {35, 35}, .END_POS_ANCHOR = "E21", .START_POS_ANCHORS = "A48"});
}
