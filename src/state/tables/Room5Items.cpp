// Room 5, the study: 35 tasks. Dirt, desk things and books tidied on their
// way to their places, the spring lamp and the vase, ornaments, rubbish for
// the bin, crooked paintings and the clock, and the curtain to pull away.
// Anchor names match the room's layout (assets/layouts/anchors.md); this
// room has no "A32".
#include "state/tables/RoomItems.h"

// Adds the study's tasks to the given dictionary, grouped by action, with the large curtain last.
// The anchor numbers do not follow the order of the entries: the dirt alone uses A1 to A4, A20 to
// A22, A34 and A35. Look through the whole table before giving an anchor to a new task, because
// each start anchor belongs to one entry. End anchors E1 to E15 are likewise used once each,
// shared out among the tasks that move or change sprite, and no pair in this room swaps places.
void AddRoom5Items(ItemDictionary& room) {
  using enum ItemActionType;
  constexpr ToolType duster = ToolType::duster, sponge = ToolType::sponge, brush = ToolType::brush;

  // Rotation is given per entry, so three cobwebs can look different: 85 here, the default for the
  // second and -30 for the third.
  room.Add("Cobweb*1", {.ACTION = clean, .SCALE = {35, 35}, .START_POS_ANCHORS = "A1", .START_ROT = 85, .TOOL = duster});
  room.Add("Cobweb*2", {.ACTION = clean, .SCALE = {32, 32}, .START_POS_ANCHORS = "A2", .TOOL = duster});
  room.Add("Cobweb*3", {.ACTION = clean, .SCALE = {30, 30}, .START_POS_ANCHORS = "A3", .START_ROT = -30, .TOOL = duster});
  room.Add("Stain*1", {.ACTION = clean, .SCALE = {35, 35}, .START_POS_ANCHORS = "A4", .TOOL = sponge});
  room.Add("Stain*2", {.ACTION = clean, .SCALE = {30, 30}, .START_POS_ANCHORS = "A20", .START_ROT = 45, .TOOL = sponge});
  room.Add("Stain*3", {.ACTION = clean, .SCALE = {32, 32}, .START_POS_ANCHORS = "A21", .TOOL = sponge});
  room.Add("Dirt*1", {.ACTION = clean, .SCALE = {40, 30}, .START_POS_ANCHORS = "A22", .TOOL = brush});
  room.Add("Dirt*2", {.ACTION = clean, .SCALE = {40, 30}, .START_POS_ANCHORS = "A34", .TOOL = brush});
  room.Add("Dirt*3", {.ACTION = clean, .SCALE = {36, 28}, .START_POS_ANCHORS = "A35", .START_ROT = -15, .TOOL = brush});

  // The one entry of this group with an END_ROT: the scissors start at the default rotation and
  // end at 91, while the pens and books leave both rotations alone.
  room.Add("Scissors_A", {.ACTION = moveAndChangeSprite, .SCALE = {45, 45}, .END_POS_ANCHOR = "E1", .START_POS_ANCHORS = "A5", .END_ROT = 91});
  room.Add("Pen_A", {.ACTION = moveAndChangeSprite, .SCALE = {35, 35}, .END_POS_ANCHOR = "E2", .START_POS_ANCHORS = "A6"});
  room.Add("Pencil_A", {.ACTION = moveAndChangeSprite, .SCALE = {35, 35}, .END_POS_ANCHOR = "E3", .START_POS_ANCHORS = "A7"});
  room.Add("PinkBook_A", {.ACTION = moveAndChangeSprite, .SCALE = {36, 36}, .END_POS_ANCHOR = "E6", .START_POS_ANCHORS = "A8"});
  room.Add("GreenBook_A", {.ACTION = moveAndChangeSprite, .SCALE = {36, 36}, .END_POS_ANCHOR = "E7", .START_POS_ANCHORS = "A9"});
  room.Add("BlueBook_A", {.ACTION = moveAndChangeSprite, .SCALE = {36, 36}, .END_POS_ANCHOR = "E8", .START_POS_ANCHORS = "A12"});
  room.Add("BrownBook_A", {.ACTION = moveAndChangeSprite, .SCALE = {36, 36}, .END_POS_ANCHOR = "E9", .START_POS_ANCHORS = "A13"});

  // A changeSprite entry still has both a start and an end anchor, like the ones that move. The
  // lamp also ends at a rotation of 42, which the vase does without.
  room.Add("LampSpring_A", {.ACTION = changeSprite, .SCALE = {45, 45}, .END_POS_ANCHOR = "E4", .START_POS_ANCHORS = "A10", .END_ROT = 42});
  room.Add("Vase_A", {.ACTION = changeSprite, .SCALE = {38, 38}, .END_POS_ANCHOR = "E10", .START_POS_ANCHORS = "A14"});

  room.Add("Box", {.ACTION = move, .SCALE = {45, 45}, .END_POS_ANCHOR = "E5", .START_POS_ANCHORS = "A11"});
  // Four ornaments here list a second start anchor, A36 to A39 in the order quill, pink candle,
  // blue candle, coffee cup. The box and the palm tree have a single one.
  room.Add("Quill", {.ACTION = move, .SCALE = {35, 35}, .END_POS_ANCHOR = "E11", .START_POS_ANCHORS = "A15;A36"});
  room.Add("PinkCandle", {.ACTION = move, .SCALE = {35, 35}, .END_POS_ANCHOR = "E12", .START_POS_ANCHORS = "A16;A37"});
  room.Add("PalmTree", {.ACTION = move, .SCALE = {42, 42}, .END_POS_ANCHOR = "E13", .START_POS_ANCHORS = "A17"});
  room.Add("BlueCandle", {.ACTION = move, .SCALE = {35, 35}, .END_POS_ANCHOR = "E14", .START_POS_ANCHORS = "A18;A38"});
  room.Add("CoffeeCup", {.ACTION = move, .SCALE = {36, 36}, .END_POS_ANCHOR = "E15", .START_POS_ANCHORS = "A19;A39"});

  room.Add("Paper", {.ACTION = dispose, .SCALE = {45, 45}, .START_POS_ANCHORS = "A23"});
  room.Add("BrokenPlate", {.ACTION = dispose, .SCALE = {40, 40}, .START_POS_ANCHORS = "A24"});
  room.Add("CrumpledPaper1*1", {.ACTION = dispose, .SCALE = {32, 32}, .START_POS_ANCHORS = "A29"});
  room.Add("CrumpledPaper1*2", {.ACTION = dispose, .SCALE = {32, 32}, .START_POS_ANCHORS = "A30", .START_ROT = 25});
  room.Add("Apple", {.ACTION = dispose, .SCALE = {36, 36}, .START_POS_ANCHORS = "A31"});
  room.Add("Banana", {.ACTION = dispose, .SCALE = {38, 38}, .START_POS_ANCHORS = "A33", .START_ROT = -20});

  // Ends tilted at -8 from the default rotation, where the next three start tilted and end at
  // 0.01. Painting2, for one, turns from -14 to 0.01, a difference of 14.01.
  room.Add("Painting3", {.ACTION = rotate, .SCALE = {45, 45}, .START_POS_ANCHORS = "A25", .END_ROT = -8});
  room.Add("Painting2", {.ACTION = rotate, .SCALE = {42, 42}, .START_POS_ANCHORS = "A26", .START_ROT = -14, .END_ROT = 0.01f});
  room.Add("Chandelier", {.ACTION = rotate, .SCALE = {40, 40}, .START_POS_ANCHORS = "A27", .START_ROT = 10, .END_ROT = 0.01f});
  room.Add("Clock", {.ACTION = rotate, .SCALE = {36, 36}, .START_POS_ANCHORS = "A28", .START_ROT = -16, .END_ROT = 0.01f});

  // At 110 by 110 it is far larger than the other items, whose sides stop at 45. An erased sprite
  // goes nowhere, so there is no end anchor, and unlike a drawer it has no ITEMS_LIST.
  room.Add("Curtain", {.ACTION = eraseSprite, .SCALE = {110, 110}, .START_POS_ANCHORS = "A40"});
}
