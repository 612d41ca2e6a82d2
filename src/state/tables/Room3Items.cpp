// Room 3, the kitchen: 30 tasks. Dirt, rubbish for the bin, the things that
// go behind the cupboard door and into the bread box, and the kitchen tools
// that are tidied on their way to their places. The two cacti may swap
// places. Anchor names match the room's layout (assets/layouts/anchors.md).
#include "state/tables/RoomItems.h"

// Holders and held items refer to each other by plain strings, and Add checks nothing but repeated
// keys. A misspelt holder or list name is therefore not reported while the table is filled.
void AddRoom3Items(ItemDictionary& room) {
  using enum ItemActionType;
  constexpr ToolType duster = ToolType::duster, sponge = ToolType::sponge, brush = ToolType::brush;

  // Nearly everything in this room has a single start anchor and so begins in the same place each
  // time; only Vinegar has two to pick from.
  room.Add("Cobweb*1", {.ACTION = clean, .SCALE = {36, 36}, .START_POS_ANCHORS = "A1", .TOOL = duster});
  room.Add("Cobweb*2", {.ACTION = clean, .SCALE = {32, 32}, .START_POS_ANCHORS = "A2", .START_ROT = 30, .TOOL = duster});
  room.Add("Dirt*1", {.ACTION = clean, .SCALE = {40, 30}, .START_POS_ANCHORS = "A3", .TOOL = brush});
  room.Add("Dirt*2", {.ACTION = clean, .SCALE = {40, 30}, .START_POS_ANCHORS = "A4", .START_ROT = 15, .TOOL = brush});
  room.Add("Stain*1", {.ACTION = clean, .SCALE = {35, 35}, .START_POS_ANCHORS = "A5", .TOOL = sponge});
  room.Add("Stain*2", {.ACTION = clean, .SCALE = {30, 30}, .START_POS_ANCHORS = "A6", .START_ROT = -40, .TOOL = sponge});
  // Placed after the rest of the room, hence the last start number.
  room.Add("Stain*3", {.ACTION = clean, .SCALE = {32, 32}, .START_POS_ANCHORS = "A31", .START_ROT = 75, .TOOL = sponge});

  // Rubbish is dragged onto the bin, so these six entries name no end anchor.
  room.Add("AppleBad*1", {.ACTION = dispose, .SCALE = {42, 42}, .START_POS_ANCHORS = "A7"});
  room.Add("AppleBad*2", {.ACTION = dispose, .SCALE = {40, 40}, .START_POS_ANCHORS = "A8", .START_ROT = 20});
  room.Add("CrumpledPaper*1", {.ACTION = dispose, .SCALE = {35, 35}, .START_POS_ANCHORS = "A9"});
  room.Add("CrumpledPaper*2", {.ACTION = dispose, .SCALE = {32, 32}, .START_POS_ANCHORS = "A10", .START_ROT = -30});
  room.Add("BrokenPlate", {.ACTION = dispose, .SCALE = {40, 40}, .START_POS_ANCHORS = "A11"});
  room.Add("BananaBad", {.ACTION = dispose, .SCALE = {38, 38}, .START_POS_ANCHORS = "A12", .START_ROT = 15});

  // Its holder "Door_A" is added further down. That order does no harm here, because the name is
  // only stored as text. The scale factor is left at 1, so the cup keeps its full size of 36
  // inside.
  room.Add("Cup", {.ACTION = move, .SCALE = {36, 36}, .END_POS_ANCHOR = "E1", .START_POS_ANCHORS = "A13", .ITEM_HOLDER = "Door_A",
                   .DESTROY_WITH_I_H = true});
  // The two cacti mirror each other: this one belongs at E2 or E3, the other at E3 or E2. PREFAB2
  // holds the item name without the instance number, "Cactus", which is what ItemNameFromKey gives
  // for both keys. Changing one entry's anchors means changing the other's as well.
  room.Add("Cactus*1", {.ACTION = move, .SCALE = {36, 36}, .END_POS_ANCHOR = "E2", .START_POS_ANCHORS = "A14", .END_POS_ANCHOR2 = "E3",
                        .PREFAB2 = "Cactus"});
  room.Add("Cactus*2", {.ACTION = move, .SCALE = {36, 36}, .END_POS_ANCHOR = "E3", .START_POS_ANCHORS = "A15", .END_POS_ANCHOR2 = "E2",
                        .PREFAB2 = "Cactus"});
  room.Add("Vinegar", {.ACTION = move, .SCALE = {38, 38}, .END_POS_ANCHOR = "E4", .START_POS_ANCHORS = "A16;A17"});
  // The lid's list holds just this item, so placing the bread is all the lid waits for.
  room.Add("Bread", {.ACTION = move, .SCALE = {42, 42}, .END_POS_ANCHOR = "E5", .START_POS_ANCHORS = "A18", .ITEM_HOLDER = "BreadBoxLid_A",
                     .DESTROY_WITH_I_H = true});

  // The list uses tidy names: Cup2_A and Plate_A have become Cup2_B and Plate_B by the time they
  // are inside, while "Cup" has no "_A" to swap. Writing the untidy names here would break the
  // match. The tap also turns the door from 90 to practically 0.
  room.Add("Door_A", {.ACTION = changeSprite, .SCALE = {35, 35}, .END_POS_ANCHOR = "E6", .START_POS_ANCHORS = "A19", .START_ROT = 90,
                      .END_ROT = 0.01f, .ITEMS_LIST = "Cup;Cup2_B;Plate_B"});
  room.Add("BreadBoxLid_A", {.ACTION = changeSprite, .SCALE = {35, 35}, .END_POS_ANCHOR = "E7", .START_POS_ANCHORS = "A20", .ITEMS_LIST = "Bread"});

  // The end value -1 is an ordinary angle, so the cup turns from 90 to one degree short of 0. Only
  // exactly -999 stands for the start rotation.
  room.Add("Cup2_A", {.ACTION = moveAndChangeSprite, .SCALE = {35, 35}, .END_POS_ANCHOR = "E8", .START_POS_ANCHORS = "A21", .START_ROT = 90,
                      .END_ROT = -1, .ITEM_HOLDER = "Door_A", .DESTROY_WITH_I_H = true});
  // Held by the cupboard door under its untidy name, but listed there as Plate_B.
  room.Add("Plate_A", {.ACTION = moveAndChangeSprite, .SCALE = {35, 35}, .END_POS_ANCHOR = "E9", .START_POS_ANCHORS = "A22", .ITEM_HOLDER = "Door_A",
                       .DESTROY_WITH_I_H = true});
  // From here to the end the tools have no holder, so each can be put in its place without waiting
  // for another item, and no door or lid waits for them.
  room.Add("Salt_A", {.ACTION = moveAndChangeSprite, .SCALE = {35, 35}, .END_POS_ANCHOR = "E10", .START_POS_ANCHORS = "A23"});
  room.Add("Heart_A", {.ACTION = moveAndChangeSprite, .SCALE = {36, 36}, .END_POS_ANCHOR = "E11", .START_POS_ANCHORS = "A24"});
  room.Add("CuttingBoard_A", {.ACTION = moveAndChangeSprite, .SCALE = {40, 40}, .END_POS_ANCHOR = "E12", .START_POS_ANCHORS = "A25"});
  room.Add("Fork_A", {.ACTION = moveAndChangeSprite, .SCALE = {35, 35}, .END_POS_ANCHOR = "E13", .START_POS_ANCHORS = "A26"});
  room.Add("Spoon_A", {.ACTION = moveAndChangeSprite, .SCALE = {35, 35}, .END_POS_ANCHOR = "E14", .START_POS_ANCHORS = "A27"});
  room.Add("Knife_A", {.ACTION = moveAndChangeSprite, .SCALE = {35, 35}, .END_POS_ANCHOR = "E15", .START_POS_ANCHORS = "A28"});
  room.Add("Glowe_A", {.ACTION = moveAndChangeSprite, .SCALE = {36, 36}, .END_POS_ANCHOR = "E16", .START_POS_ANCHORS = "A29"});
  room.Add("TeaTowel_A", {.ACTION = moveAndChangeSprite, .SCALE = {38, 38}, .END_POS_ANCHOR = "E17", .START_POS_ANCHORS = "A30"});
}
