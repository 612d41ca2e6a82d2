// Room 8, the dressing room: 39 tasks. Dirt, the jewellery drawer, the
// cabinet door that takes the hair and make-up things, the perfume and the
// poster, things tidied on their way to their places, crooked lamps and
// pictures, and everything that goes behind the door or into the drawer.
// Anchor names match the room's layout (assets/layouts/anchors.md).
#include "state/tables/RoomItems.h"

// Adds the dressing room's tasks, with two holders near the top, the drawer and the cabinet door,
// and their contents at the end. Twelve of the fifteen plain moves end in a holder: nine behind
// the door and three in the drawer. Membership is written twice, in the holder's ITEMS_LIST and in
// the item's ITEM_HOLDER, and the two must agree. Each entry has a single start anchor, so the 39
// tasks use exactly A1 to A39, and end anchors run from E1 to E25.
void AddRoom8Items(ItemDictionary& room) {
  using enum ItemActionType;
  constexpr ToolType duster = ToolType::duster, sponge = ToolType::sponge, brush = ToolType::brush;

  room.Add("Cobweb*1", {.ACTION = clean, .SCALE = {35, 35}, .START_POS_ANCHORS = "A1", .TOOL = duster});
  room.Add("Cobweb*2", {.ACTION = clean, .SCALE = {32, 32}, .START_POS_ANCHORS = "A2", .START_ROT = -30, .TOOL = duster});
  room.Add("Cobweb*3", {.ACTION = clean, .SCALE = {30, 30}, .START_POS_ANCHORS = "A3", .START_ROT = 40, .TOOL = duster});
  room.Add("Stain*1", {.ACTION = clean, .SCALE = {35, 35}, .START_POS_ANCHORS = "A4", .TOOL = sponge});
  room.Add("Stain*2", {.ACTION = clean, .SCALE = {32, 32}, .START_POS_ANCHORS = "A5", .START_ROT = -60, .TOOL = sponge});
  room.Add("Stain*3", {.ACTION = clean, .SCALE = {30, 30}, .START_POS_ANCHORS = "A6", .TOOL = sponge});
  room.Add("Dirt*1", {.ACTION = clean, .SCALE = {40, 30}, .START_POS_ANCHORS = "A7", .TOOL = brush});
  room.Add("Dirt*2", {.ACTION = clean, .SCALE = {38, 30}, .START_POS_ANCHORS = "A8", .START_ROT = 10, .TOOL = brush});
  room.Add("Dirt*3", {.ACTION = clean, .SCALE = {36, 28}, .START_POS_ANCHORS = "A9", .TOOL = brush});

  // The jewellery is listed by its exact keys, Bracelete among them, so the spelling has to stay
  // the same here and in the entry below.
  room.Add("Drawer", {.ACTION = eraseSprite, .SCALE = {36, 36}, .START_POS_ANCHORS = "A10", .ITEMS_LIST = "Bracelete;Necklace;Tiara"});

  // Nine names, in the reverse of the order in which their entries are added: Powder comes first
  // below and last here. Perfume2 stands among those entries but is not in this list and has no
  // holder. The door changes sprite and so has an end anchor, unlike the drawer, which is erased.
  room.Add("Door_A", {.ACTION = changeSprite, .SCALE = {34, 35}, .END_POS_ANCHOR = "E1", .START_POS_ANCHORS = "A11", .END_ROT = 0.01f,
                      .ITEMS_LIST = "Comb;Wig2;Wig1;HairStraightener;HairCurlers;HairDryer;HairBrushFlat;HairBrushRound;Powder"});
  room.Add("Perfume_A", {.ACTION = changeSprite, .SCALE = {32, 32}, .END_POS_ANCHOR = "E2", .START_POS_ANCHORS = "A12"});
  room.Add("Poster_A", {.ACTION = changeSprite, .SCALE = {21, 22}, .END_POS_ANCHOR = "E3", .START_POS_ANCHORS = "A13"});

  // The books start large and shrink on the way: 0.7 of 51 is 35.7, about the size of the brushes.
  // The other entries of this group set no factor and leave it at the default.
  room.Add("GreenBook_A", {.ACTION = moveAndChangeSprite, .SCALE = {51, 51}, .END_SCALE_FACTOR = 0.7f, .END_POS_ANCHOR = "E4", .START_POS_ANCHORS = "A14"});
  room.Add("PinkBook_A", {.ACTION = moveAndChangeSprite, .SCALE = {51, 51}, .END_SCALE_FACTOR = 0.7f, .END_POS_ANCHOR = "E5", .START_POS_ANCHORS = "A15"});
  room.Add("Shoe_A", {.ACTION = moveAndChangeSprite, .SCALE = {40, 40}, .END_POS_ANCHOR = "E6", .START_POS_ANCHORS = "A16"});
  room.Add("Brush_A", {.ACTION = moveAndChangeSprite, .SCALE = {35, 35}, .END_POS_ANCHOR = "E7", .START_POS_ANCHORS = "A17"});
  room.Add("Flower_A", {.ACTION = moveAndChangeSprite, .SCALE = {38, 38}, .END_POS_ANCHOR = "E8", .START_POS_ANCHORS = "A18"});
  room.Add("EyeShadow_A", {.ACTION = moveAndChangeSprite, .SCALE = {32, 32}, .END_POS_ANCHOR = "E9", .START_POS_ANCHORS = "A19"});
  room.Add("Brush2_A", {.ACTION = moveAndChangeSprite, .SCALE = {35, 35}, .END_POS_ANCHOR = "E10", .START_POS_ANCHORS = "A20"});

  // Passes upright and ends tilted the other way, from 5 to -2, a turn of 7. The lamp and the
  // pictures stop at 0.01 instead.
  room.Add("Chandelier", {.ACTION = rotate, .SCALE = {40, 40}, .START_POS_ANCHORS = "A21", .START_ROT = 5, .END_ROT = -2});
  room.Add("Lamp", {.ACTION = rotate, .SCALE = {38, 38}, .START_POS_ANCHORS = "A22", .START_ROT = -14, .END_ROT = 0.01f});
  room.Add("Picture1", {.ACTION = rotate, .SCALE = {36, 36}, .START_POS_ANCHORS = "A23", .START_ROT = 12, .END_ROT = 0.01f});
  room.Add("Picture2", {.ACTION = rotate, .SCALE = {36, 36}, .START_POS_ANCHORS = "A24", .START_ROT = -16, .END_ROT = 0.01f});

  room.Add("CandlePink", {.ACTION = move, .SCALE = {36, 36}, .END_POS_ANCHOR = "E11", .START_POS_ANCHORS = "A25"});
  room.Add("CandleWhite", {.ACTION = move, .SCALE = {36, 36}, .END_POS_ANCHOR = "E12", .START_POS_ANCHORS = "A26"});
  // Things behind the door keep a visible size, unlike the toys and socks that end at a thousandth
  // of theirs. The factor is chosen per item: 0.8 takes the powder from 32 to 25.6, and 0.6 takes
  // the hair dryer from 28 to 16.8. Each also has an end anchor of its own, so they do not land on
  // one spot.
  room.Add("Powder", {.ACTION = move, .SCALE = {32, 32}, .END_SCALE_FACTOR = 0.8f, .END_POS_ANCHOR = "E13", .START_POS_ANCHORS = "A27",
                      .ITEM_HOLDER = "Door_A", .DESTROY_WITH_I_H = true});
  room.Add("Perfume2", {.ACTION = move, .SCALE = {34, 34}, .END_POS_ANCHOR = "E14", .START_POS_ANCHORS = "A28"});
  room.Add("HairBrushRound", {.ACTION = move, .SCALE = {36, 36}, .END_SCALE_FACTOR = 0.7f, .END_POS_ANCHOR = "E15", .START_POS_ANCHORS = "A29",
                              .ITEM_HOLDER = "Door_A", .DESTROY_WITH_I_H = true});
  // The one item in this group with a start rotation. It lies at 90 to begin with and sets no
  // END_ROT, so the end rotation is the default.
  room.Add("HairBrushFlat", {.ACTION = move, .SCALE = {36, 36}, .END_SCALE_FACTOR = 0.7f, .END_POS_ANCHOR = "E16", .START_POS_ANCHORS = "A30",
                             .START_ROT = 90, .ITEM_HOLDER = "Door_A", .DESTROY_WITH_I_H = true});
  room.Add("HairDryer", {.ACTION = move, .SCALE = {28, 28}, .END_SCALE_FACTOR = 0.6f, .END_POS_ANCHOR = "E17", .START_POS_ANCHORS = "A31",
                         .ITEM_HOLDER = "Door_A", .DESTROY_WITH_I_H = true});
  room.Add("HairCurlers", {.ACTION = move, .SCALE = {36, 36}, .END_SCALE_FACTOR = 0.7f, .END_POS_ANCHOR = "E18", .START_POS_ANCHORS = "A32",
                           .ITEM_HOLDER = "Door_A", .DESTROY_WITH_I_H = true});
  room.Add("HairStraightener", {.ACTION = move, .SCALE = {30, 30}, .END_SCALE_FACTOR = 0.7f, .END_POS_ANCHOR = "E19", .START_POS_ANCHORS = "A33",
                                .ITEM_HOLDER = "Door_A", .DESTROY_WITH_I_H = true});
  room.Add("Wig1", {.ACTION = move, .SCALE = {30, 30}, .END_SCALE_FACTOR = 0.8f, .END_POS_ANCHOR = "E20", .START_POS_ANCHORS = "A34",
                    .ITEM_HOLDER = "Door_A", .DESTROY_WITH_I_H = true});
  room.Add("Wig2", {.ACTION = move, .SCALE = {30, 30}, .END_SCALE_FACTOR = 0.8f, .END_POS_ANCHOR = "E21", .START_POS_ANCHORS = "A35",
                    .ITEM_HOLDER = "Door_A", .DESTROY_WITH_I_H = true});
  room.Add("Comb", {.ACTION = move, .SCALE = {33, 33}, .END_SCALE_FACTOR = 0.8f, .END_POS_ANCHOR = "E22", .START_POS_ANCHORS = "A36",
                    .ITEM_HOLDER = "Door_A", .DESTROY_WITH_I_H = true});
  // The jewellery shrinks most in this room: 0.45 of 33 is 14.85. These three name the drawer as
  // holder, not the door, and their end anchors E23 to E25 close the run.
  room.Add("Bracelete", {.ACTION = move, .SCALE = {33, 33}, .END_SCALE_FACTOR = 0.45f, .END_POS_ANCHOR = "E23", .START_POS_ANCHORS = "A37",
                         .ITEM_HOLDER = "Drawer", .DESTROY_WITH_I_H = true});
  room.Add("Necklace", {.ACTION = move, .SCALE = {33, 33}, .END_SCALE_FACTOR = 0.45f, .END_POS_ANCHOR = "E24", .START_POS_ANCHORS = "A38",
                        .ITEM_HOLDER = "Drawer", .DESTROY_WITH_I_H = true});
  room.Add("Tiara", {.ACTION = move, .SCALE = {33, 33}, .END_SCALE_FACTOR = 0.45f, .END_POS_ANCHOR = "E25", .START_POS_ANCHORS = "A39",
                     .ITEM_HOLDER = "Drawer", .DESTROY_WITH_I_H = true});
}
