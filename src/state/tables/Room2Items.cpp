// Room 2, the bathroom with the washing machine: 27 tasks. The hair things go
// behind the cabinet door and vanish with it; the laundry goes into the
// machine but is not attached to its door, which swings shut on its own.
// Then the bathroom odds and ends. Anchor names match the room's layout
// (assets/layouts/anchors.md); this room has no "A33".
#include "state/tables/RoomItems.h"

// Several keys, such as "Shorts" and "Cobweb*1", also occur in room 1. They do not collide,
// because each room fills its own dictionary and Add compares keys only within that one.
// Designated initialisers must follow the member order of ItemData, so a new field goes in at its
// declared position, not at the end.
void AddRoom2Items(ItemDictionary& room) {
  using enum ItemActionType;
  constexpr ToolType duster = ToolType::duster, sponge = ToolType::sponge, brush = ToolType::brush;

  // Starts at A1 or A2, while the second cobweb has A3 to itself, so the two never overlap.
  room.Add("Cobweb*1", {.ACTION = clean, .SCALE = {35, 35}, .START_POS_ANCHORS = "A1;A2", .TOOL = duster});
  room.Add("Cobweb*2", {.ACTION = clean, .SCALE = {30, 30}, .START_POS_ANCHORS = "A3", .START_ROT = 20, .TOOL = duster});
  room.Add("Stain*1", {.ACTION = clean, .SCALE = {35, 35}, .START_POS_ANCHORS = "A4;A5", .START_ROT = -30, .TOOL = sponge});
  room.Add("Stain*2", {.ACTION = clean, .SCALE = {32, 32}, .START_POS_ANCHORS = "A6", .START_ROT = 60, .TOOL = sponge});
  room.Add("Dirt*1", {.ACTION = clean, .SCALE = {40, 30}, .START_POS_ANCHORS = "A7;A8", .TOOL = brush});
  room.Add("Dirt*2", {.ACTION = clean, .SCALE = {38, 30}, .START_POS_ANCHORS = "A9", .TOOL = brush});

  // Fades away where it stands, so it has no end anchor. It can do so only once all five hair
  // things are inside, and each of them names "Door" as its ITEM_HOLDER.
  room.Add("Door", {.ACTION = eraseSprite, .SCALE = {36, 35}, .START_POS_ANCHORS = "A10",
                    .ITEMS_LIST = "HairCurlers;HairBrushRound;HairGel;HairDryer;HairBrushFlat"});
  // The factor 0.001 makes the item practically vanish at its end place: 36 * 0.001 = 0.036. As a
  // child of the door it then goes when the door goes.
  room.Add("HairCurlers", {.ACTION = move, .SCALE = {36, 36}, .END_SCALE_FACTOR = 0.001f, .END_POS_ANCHOR = "E12", .START_POS_ANCHORS = "A22;A36",
                           .ITEM_HOLDER = "Door", .DESTROY_WITH_I_H = true});
  room.Add("HairBrushRound", {.ACTION = move, .SCALE = {35, 35}, .END_SCALE_FACTOR = 0.001f, .END_POS_ANCHOR = "E13", .START_POS_ANCHORS = "A23;A35",
                              .ITEM_HOLDER = "Door", .DESTROY_WITH_I_H = true});
  // END_ROT is left out, so the gel keeps its starting 90 degrees at E15 instead of turning to 0.
  room.Add("HairGel", {.ACTION = move, .SCALE = {36, 36}, .END_SCALE_FACTOR = 0.001f, .END_POS_ANCHOR = "E15", .START_POS_ANCHORS = "A25",
                       .START_ROT = 90, .ITEM_HOLDER = "Door", .DESTROY_WITH_I_H = true});
  room.Add("HairDryer", {.ACTION = move, .SCALE = {30, 30}, .END_SCALE_FACTOR = 0.001f, .END_POS_ANCHOR = "E16", .START_POS_ANCHORS = "A26;A37",
                         .ITEM_HOLDER = "Door", .DESTROY_WITH_I_H = true});
  room.Add("HairBrushFlat", {.ACTION = move, .SCALE = {36, 36}, .END_SCALE_FACTOR = 0.001f, .END_POS_ANCHOR = "E17", .START_POS_ANCHORS = "A27",
                             .START_ROT = 90, .ITEM_HOLDER = "Door", .DESTROY_WITH_I_H = true});

  // Changes into DoorWashingMachine_B at E11, turned to 90 degrees, once the five clothes are
  // inside. The clothes refer to it by its untidy name, so renaming this key means changing their
  // ITEM_HOLDER too.
  room.Add("DoorWashingMachine_A", {.ACTION = changeSprite, .SCALE = {40, 40}, .END_POS_ANCHOR = "E11", .START_POS_ANCHORS = "A34", .END_ROT = 90,
                                    .ITEMS_LIST = "Shorts;Sweater;Benkica;Sock1;Sock2"});
  // DESTROY_WITH_I_H stays false for all five clothes, so they do not become children of the door
  // and do not follow it when it changes. They remain visible in the machine at a reduced size,
  // here 36 * 0.701 = 25.236.
  room.Add("Shorts", {.ACTION = move, .SCALE = {36, 36}, .END_SCALE_FACTOR = 0.701f, .END_POS_ANCHOR = "E1", .START_POS_ANCHORS = "A11",
                      .ITEM_HOLDER = "DoorWashingMachine_A"});
  room.Add("Sweater", {.ACTION = move, .SCALE = {36, 36}, .END_SCALE_FACTOR = 0.701f, .END_POS_ANCHOR = "E2", .START_POS_ANCHORS = "A12",
                       .ITEM_HOLDER = "DoorWashingMachine_A"});
  // Starts a little larger than the other clothes and stays so inside: 40 * 0.701 = 28.04.
  room.Add("Benkica", {.ACTION = move, .SCALE = {40, 40}, .END_SCALE_FACTOR = 0.701f, .END_POS_ANCHOR = "E3", .START_POS_ANCHORS = "A13",
                       .ITEM_HOLDER = "DoorWashingMachine_A"});
  room.Add("Sock1", {.ACTION = move, .SCALE = {36, 36}, .END_SCALE_FACTOR = 0.701f, .END_POS_ANCHOR = "E4", .START_POS_ANCHORS = "A14",
                     .ITEM_HOLDER = "DoorWashingMachine_A"});
  room.Add("Sock2", {.ACTION = move, .SCALE = {36, 36}, .END_SCALE_FACTOR = 0.701f, .END_POS_ANCHOR = "E5", .START_POS_ANCHORS = "A15",
                     .ITEM_HOLDER = "DoorWashingMachine_A"});

  // The apples have different names, not one name with instance numbers, and no alternative
  // anchors, so Apple1 belongs at E6 and Apple2 at E7.
  room.Add("Apple1", {.ACTION = move, .SCALE = {35, 35}, .END_POS_ANCHOR = "E6", .START_POS_ANCHORS = "A16"});
  room.Add("Apple2", {.ACTION = move, .SCALE = {35, 35}, .END_POS_ANCHOR = "E7", .START_POS_ANCHORS = "A17"});
  room.Add("ShampooPurple", {.ACTION = move, .SCALE = {38, 38}, .END_POS_ANCHOR = "E8", .START_POS_ANCHORS = "A18;A19"});
  room.Add("Sponge", {.ACTION = move, .SCALE = {35, 35}, .END_POS_ANCHOR = "E9", .START_POS_ANCHORS = "A20"});
  room.Add("SoapBotle", {.ACTION = move, .SCALE = {36, 36}, .END_POS_ANCHOR = "E10", .START_POS_ANCHORS = "A21"});

  // With a start rotation of 0, the end value 0.01 makes no visible turn; the three entries below
  // reach nearly the same angle by leaving END_ROT out.
  room.Add("Towel_A", {.ACTION = moveAndChangeSprite, .SCALE = {36, 36}, .END_POS_ANCHOR = "E14", .START_POS_ANCHORS = "A29", .END_ROT = 0.01f});
  room.Add("HeartBottle_A", {.ACTION = moveAndChangeSprite, .SCALE = {36, 36}, .END_POS_ANCHOR = "E18", .START_POS_ANCHORS = "A24;A30"});
  room.Add("ToothBrush_A", {.ACTION = moveAndChangeSprite, .SCALE = {35, 35}, .END_POS_ANCHOR = "E19", .START_POS_ANCHORS = "A28;A31"});
  room.Add("ToothPaste_A", {.ACTION = moveAndChangeSprite, .SCALE = {35, 35}, .END_POS_ANCHOR = "E20", .START_POS_ANCHORS = "A32"});
}
