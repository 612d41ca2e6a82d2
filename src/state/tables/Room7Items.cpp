// Room 7, the wardrobe room: 38 tasks. Dirt, the drawer that takes the
// shorts and socks, crooked pictures, rubbish for the bin, shoes to line up,
// the stool and the vase, and clothes tidied on their way to their hooks.
// Anchor names match the room's layout (assets/layouts/anchors.md).
#include "state/tables/RoomItems.h"

// Adds the wardrobe room's tasks, from dirt to clothes, with the drawer near the top and the
// things that belong in it at the very end. The drawer lists its contents in ITEMS_LIST and each
// of them points back through ITEM_HOLDER, so the two groups have to be changed together although
// much of the table lies between them. The remaining entries do not refer to one another. Start
// anchors A1 to A42 and end anchors E1 to E18 are each used by one entry.
void AddRoom7Items(ItemDictionary& room) {
  using enum ItemActionType;
  constexpr ToolType duster = ToolType::duster, sponge = ToolType::sponge, brush = ToolType::brush;

  // Scales are width and height pairs, and they need not be equal: the cobwebs and stains are
  // square, the dirt patches are wider than high, such as 40 by 30.
  room.Add("Cobweb*1", {.ACTION = clean, .SCALE = {35, 35}, .START_POS_ANCHORS = "A1", .TOOL = duster});
  room.Add("Cobweb*2", {.ACTION = clean, .SCALE = {32, 32}, .START_POS_ANCHORS = "A2", .START_ROT = 25, .TOOL = duster});
  room.Add("Cobweb*3", {.ACTION = clean, .SCALE = {30, 30}, .START_POS_ANCHORS = "A3", .START_ROT = -35, .TOOL = duster});
  room.Add("Stain*1", {.ACTION = clean, .SCALE = {35, 35}, .START_POS_ANCHORS = "A4", .TOOL = sponge});
  room.Add("Stain*2", {.ACTION = clean, .SCALE = {30, 30}, .START_POS_ANCHORS = "A5", .START_ROT = 60, .TOOL = sponge});
  room.Add("Stain*3", {.ACTION = clean, .SCALE = {32, 32}, .START_POS_ANCHORS = "A6", .TOOL = sponge});
  room.Add("Dirt*1", {.ACTION = clean, .SCALE = {40, 30}, .START_POS_ANCHORS = "A7", .TOOL = brush});
  room.Add("Dirt*2", {.ACTION = clean, .SCALE = {40, 30}, .START_POS_ANCHORS = "A8", .TOOL = brush});
  room.Add("Dirt*3", {.ACTION = clean, .SCALE = {36, 28}, .START_POS_ANCHORS = "A9", .START_ROT = -12, .TOOL = brush});

  // A holder may be erased instead of changing its sprite as the toy chest lid does, and then it
  // needs no end anchor. The five contents have their own, E14 to E18. The names are separated by
  // semicolons without spaces and must match the keys at the end of the table exactly.
  room.Add("Drawer", {.ACTION = eraseSprite, .SCALE = {35, 35}, .START_POS_ANCHORS = "A10", .ITEMS_LIST = "Shorts;Sock1;Sock2;Sock3;Sock4"});

  // The sign of START_ROT gives the side to which a picture hangs. The first turns from 15 down to
  // 0.01 and the second from -12 up to it.
  room.Add("Picture1", {.ACTION = rotate, .SCALE = {35, 35}, .START_POS_ANCHORS = "A11", .START_ROT = 15, .END_ROT = 0.01f});
  room.Add("Picture2", {.ACTION = rotate, .SCALE = {38, 38}, .START_POS_ANCHORS = "A12", .START_ROT = -12, .END_ROT = 0.01f});
  room.Add("Picture3", {.ACTION = rotate, .SCALE = {36, 36}, .START_POS_ANCHORS = "A13", .START_ROT = 18, .END_ROT = 0.01f});

  // Seven pieces of rubbish, told apart by star and number where a kind repeats. Size and rotation
  // vary between them so that the copies do not look alike.
  room.Add("BrokenPlate", {.ACTION = dispose, .SCALE = {35, 35}, .START_POS_ANCHORS = "A14"});
  room.Add("CrumpledPaper*1", {.ACTION = dispose, .SCALE = {32, 32}, .START_POS_ANCHORS = "A15"});
  room.Add("CrumpledPaper*2", {.ACTION = dispose, .SCALE = {30, 30}, .START_POS_ANCHORS = "A16", .START_ROT = 30});
  room.Add("CrumpledPaper*3", {.ACTION = dispose, .SCALE = {32, 32}, .START_POS_ANCHORS = "A17", .START_ROT = -20});
  room.Add("AppleBad*1", {.ACTION = dispose, .SCALE = {40, 40}, .START_POS_ANCHORS = "A18"});
  room.Add("AppleBad*2", {.ACTION = dispose, .SCALE = {38, 38}, .START_POS_ANCHORS = "A19", .START_ROT = 25});
  room.Add("BananaBad", {.ACTION = dispose, .SCALE = {38, 38}, .START_POS_ANCHORS = "A20"});

  // The end anchors of the shoes are E1 to E4 and then E6, because E5 belongs to the stool below.
  // Two of the five, Shoe3 and Shoe5, list a second start anchor.
  room.Add("Shoes1", {.ACTION = move, .SCALE = {35, 35}, .END_POS_ANCHOR = "E1", .START_POS_ANCHORS = "A21"});
  room.Add("Shoe2", {.ACTION = move, .SCALE = {35, 35}, .END_POS_ANCHOR = "E2", .START_POS_ANCHORS = "A22"});
  room.Add("Shoe3", {.ACTION = move, .SCALE = {35, 35}, .END_POS_ANCHOR = "E3", .START_POS_ANCHORS = "A23;A24"});
  room.Add("Shoe4", {.ACTION = move, .SCALE = {35, 35}, .END_POS_ANCHOR = "E4", .START_POS_ANCHORS = "A25"});
  room.Add("Shoe5", {.ACTION = move, .SCALE = {35, 35}, .END_POS_ANCHOR = "E6", .START_POS_ANCHORS = "A26;A27"});

  // The stool starts at the default rotation and ends at -90, a quarter turn, along with its
  // change of sprite. The vase beside it sets no rotation at all.
  room.Add("Stool_A", {.ACTION = changeSprite, .SCALE = {35, 35}, .END_POS_ANCHOR = "E5", .START_POS_ANCHORS = "A28", .END_ROT = -90});
  room.Add("Vase_A", {.ACTION = changeSprite, .SCALE = {36, 36}, .END_POS_ANCHOR = "E8", .START_POS_ANCHORS = "A29"});

  // These entries both travel and change sprite, so they need a start and an end anchor. The knob
  // and the sweater have two possible starts; the knob's end, E7, falls between those of the stool
  // and the vase.
  room.Add("Knob_A", {.ACTION = moveAndChangeSprite, .SCALE = {35, 35}, .END_POS_ANCHOR = "E7", .START_POS_ANCHORS = "A30;A31"});
  room.Add("Vest_A", {.ACTION = moveAndChangeSprite, .SCALE = {38, 38}, .END_POS_ANCHOR = "E9", .START_POS_ANCHORS = "A32"});
  room.Add("Sweater_A", {.ACTION = moveAndChangeSprite, .SCALE = {40, 40}, .END_POS_ANCHOR = "E10", .START_POS_ANCHORS = "A33;A34"});
  room.Add("Benka_A", {.ACTION = moveAndChangeSprite, .SCALE = {36, 36}, .END_POS_ANCHOR = "E11", .START_POS_ANCHORS = "A35"});
  room.Add("Jacket_A", {.ACTION = moveAndChangeSprite, .SCALE = {42, 42}, .END_POS_ANCHOR = "E12", .START_POS_ANCHORS = "A36"});
  room.Add("Shirt_A", {.ACTION = moveAndChangeSprite, .SCALE = {40, 40}, .END_POS_ANCHOR = "E13", .START_POS_ANCHORS = "A37"});

  // Shorts and socks share one pattern: an end anchor each, an end factor of 0.001 that takes 35
  // down to 0.035, the drawer as holder, and DESTROY_WITH_I_H. For one more item in the drawer,
  // copy all of these, take a free anchor of each kind and add the key to the drawer's ITEMS_LIST.
  room.Add("Shorts", {.ACTION = move, .SCALE = {35, 35}, .END_SCALE_FACTOR = 0.001f, .END_POS_ANCHOR = "E14", .START_POS_ANCHORS = "A38",
                      .ITEM_HOLDER = "Drawer", .DESTROY_WITH_I_H = true});
  room.Add("Sock1", {.ACTION = move, .SCALE = {35, 35}, .END_SCALE_FACTOR = 0.001f, .END_POS_ANCHOR = "E15", .START_POS_ANCHORS = "A39",
                     .ITEM_HOLDER = "Drawer", .DESTROY_WITH_I_H = true});
  room.Add("Sock2", {.ACTION = move, .SCALE = {35, 35}, .END_SCALE_FACTOR = 0.001f, .END_POS_ANCHOR = "E16", .START_POS_ANCHORS = "A40",
                     .ITEM_HOLDER = "Drawer", .DESTROY_WITH_I_H = true});
  room.Add("Sock3", {.ACTION = move, .SCALE = {35, 35}, .END_SCALE_FACTOR = 0.001f, .END_POS_ANCHOR = "E17", .START_POS_ANCHORS = "A41",
                     .ITEM_HOLDER = "Drawer", .DESTROY_WITH_I_H = true});
  room.Add("Sock4", {.ACTION = move, .SCALE = {35, 35}, .END_SCALE_FACTOR = 0.001f, .END_POS_ANCHOR = "E18", .START_POS_ANCHORS = "A42",
                     .ITEM_HOLDER = "Drawer", .DESTROY_WITH_I_H = true});
}
