// Room 4, the living room: 35 tasks. Dirt, crooked pictures and lamps,
// things tidied on their way to their places, the curtain, ornaments (the
// two cacti and the two coffee cups may swap places) and rubbish for the
// bin. Anchor names match the room's layout (assets/layouts/anchors.md).
#include "state/tables/RoomItems.h"

// Fills the dictionary it is handed with one Add call per task and keeps no state of its own. A
// call pairs a key with an aggregate whose designators set the fields that matter for its action;
// fields left out keep the struct's defaults. C++20 wants designators in declaration order, so
// END_POS_ANCHOR stands before START_POS_ANCHORS wherever an entry has both. No start anchor, A1
// to A40, is listed by two entries, so a new task needs one of its own.
void AddRoom4Items(ItemDictionary& room) {
  using enum ItemActionType;
  constexpr ToolType duster = ToolType::duster, sponge = ToolType::sponge, brush = ToolType::brush;

  // Dirt stays where it is, so a clean entry has a start anchor but no end anchor, and it names
  // the tool for the job. The number after the star keeps the keys of two items of one kind apart.
  room.Add("Cobweb*1", {.ACTION = clean, .SCALE = {45, 45}, .START_POS_ANCHORS = "A1", .START_ROT = -25, .TOOL = duster});
  room.Add("Cobweb*2", {.ACTION = clean, .SCALE = {36, 36}, .START_POS_ANCHORS = "A2", .TOOL = duster});
  room.Add("Stain*1", {.ACTION = clean, .SCALE = {35, 35}, .START_POS_ANCHORS = "A3", .START_ROT = 40, .TOOL = sponge});
  room.Add("Stain*2", {.ACTION = clean, .SCALE = {30, 30}, .START_POS_ANCHORS = "A4", .TOOL = sponge});
  room.Add("Dirt*1", {.ACTION = clean, .SCALE = {40, 30}, .START_POS_ANCHORS = "A5", .TOOL = brush});
  room.Add("Dirt*2", {.ACTION = clean, .SCALE = {38, 30}, .START_POS_ANCHORS = "A6", .START_ROT = -10, .TOOL = brush});

  // Turns the other way round from the rest of this group: START_ROT is left at its default and
  // the picture ends tilted at 8. The others start tilted and end at 0.01, which looks upright;
  // the chandelier goes from -12 to 0.01, a turn of 12.01.
  room.Add("Picture1", {.ACTION = rotate, .SCALE = {30, 32}, .START_POS_ANCHORS = "A7", .END_ROT = 8});
  room.Add("Picture2", {.ACTION = rotate, .SCALE = {35, 35}, .START_POS_ANCHORS = "A8", .START_ROT = 12, .END_ROT = 0.01f});
  room.Add("Lamp1", {.ACTION = rotate, .SCALE = {38, 38}, .START_POS_ANCHORS = "A9", .START_ROT = -15, .END_ROT = 0.01f});
  room.Add("Lamp3", {.ACTION = rotate, .SCALE = {38, 38}, .START_POS_ANCHORS = "A10", .START_ROT = 15, .END_ROT = 0.01f});
  room.Add("Chandelier", {.ACTION = rotate, .SCALE = {42, 42}, .START_POS_ANCHORS = "A11", .START_ROT = -12, .END_ROT = 0.01f});
  room.Add("Crown", {.ACTION = rotate, .SCALE = {32, 32}, .START_POS_ANCHORS = "A12", .START_ROT = 20, .END_ROT = 0.01f});
  room.Add("VaseAndFlowers", {.ACTION = rotate, .SCALE = {40, 40}, .START_POS_ANCHORS = "A13", .START_ROT = -18, .END_ROT = 0.01f});

  room.Add("Blanket_A", {.ACTION = moveAndChangeSprite, .SCALE = {36, 36}, .END_POS_ANCHOR = "E1", .START_POS_ANCHORS = "A14"});
  room.Add("BookBlue_A", {.ACTION = moveAndChangeSprite, .SCALE = {32, 32}, .END_POS_ANCHOR = "E2", .START_POS_ANCHORS = "A15"});
  room.Add("BookPink_A", {.ACTION = moveAndChangeSprite, .SCALE = {32, 32}, .END_POS_ANCHOR = "E3", .START_POS_ANCHORS = "A16"});
  room.Add("Doily_A", {.ACTION = moveAndChangeSprite, .SCALE = {35, 35}, .END_POS_ANCHOR = "E5", .START_POS_ANCHORS = "A18"});
  room.Add("Flowers_A", {.ACTION = moveAndChangeSprite, .SCALE = {38, 38}, .END_POS_ANCHOR = "E6", .START_POS_ANCHORS = "A19"});
  room.Add("WheelScrew_A", {.ACTION = moveAndChangeSprite, .SCALE = {30, 30}, .END_POS_ANCHOR = "E7", .START_POS_ANCHORS = "A20"});
  room.Add("Cushion_A", {.ACTION = moveAndChangeSprite, .SCALE = {36, 36}, .END_POS_ANCHOR = "E8", .START_POS_ANCHORS = "A21"});

  room.Add("Curtain_A", {.ACTION = changeSprite, .SCALE = {45, 45}, .END_POS_ANCHOR = "E4", .START_POS_ANCHORS = "A17"});

  // The two cacti mirror each other: E9 is the first end anchor here and the second one of
  // Cactus*2, and E10 the reverse. Change an anchor in one entry and the other must follow, or the
  // places no longer match. PREFAB2 gives the name without the star and number, since both are the
  // same kind.
  room.Add("Cactus*1", {.ACTION = move, .SCALE = {45, 45}, .END_POS_ANCHOR = "E9", .START_POS_ANCHORS = "A22", .END_POS_ANCHOR2 = "E10",
                        .PREFAB2 = "Cactus"});
  room.Add("Cactus*2", {.ACTION = move, .SCALE = {45, 45}, .END_POS_ANCHOR = "E10", .START_POS_ANCHORS = "A23", .END_POS_ANCHOR2 = "E9",
                        .PREFAB2 = "Cactus"});
  room.Add("CandleBlue", {.ACTION = move, .SCALE = {35, 35}, .END_POS_ANCHOR = "E11", .START_POS_ANCHORS = "A24"});
  // Two start anchors are written in one string with a semicolon between them. The second ones in
  // this room, A36 to A40, lie past the run A1 to A35 that gives each of the 35 tasks its first.
  room.Add("CandleWhite", {.ACTION = move, .SCALE = {35, 35}, .END_POS_ANCHOR = "E12", .START_POS_ANCHORS = "A25;A39"});
  room.Add("TeddyBear", {.ACTION = move, .SCALE = {40, 40}, .END_POS_ANCHOR = "E13", .START_POS_ANCHORS = "A26;A37"});
  room.Add("CoffeeCup*1", {.ACTION = move, .SCALE = {45, 45}, .END_POS_ANCHOR = "E14", .START_POS_ANCHORS = "A27;A40", .END_POS_ANCHOR2 = "E15",
                           .PREFAB2 = "CoffeeCup"});
  room.Add("CoffeeCup*2", {.ACTION = move, .SCALE = {45, 45}, .END_POS_ANCHOR = "E15", .START_POS_ANCHORS = "A28;A36", .END_POS_ANCHOR2 = "E14",
                           .PREFAB2 = "CoffeeCup"});
  room.Add("Kitty", {.ACTION = move, .SCALE = {40, 40}, .END_POS_ANCHOR = "E16", .START_POS_ANCHORS = "A29;A38"});

  // Rubbish has no end anchor, as its place is not one of the room's E anchors.
  room.Add("AppleBad*1", {.ACTION = dispose, .SCALE = {45, 45}, .START_POS_ANCHORS = "A30"});
  room.Add("AppleBad*2", {.ACTION = dispose, .SCALE = {40, 40}, .START_POS_ANCHORS = "A31", .START_ROT = 25});
  room.Add("Paper", {.ACTION = dispose, .SCALE = {35, 35}, .START_POS_ANCHORS = "A32"});
  room.Add("CrumpledPaper1*1", {.ACTION = dispose, .SCALE = {32, 32}, .START_POS_ANCHORS = "A33"});
  room.Add("CrumpledPaper1*2", {.ACTION = dispose, .SCALE = {32, 32}, .START_POS_ANCHORS = "A34", .START_ROT = -20});
  room.Add("BananaBad", {.ACTION = dispose, .SCALE = {38, 38}, .START_POS_ANCHORS = "A35"});
}
