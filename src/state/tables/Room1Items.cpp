// Room 1, the child's bedroom and the tutorial room: 24 tasks. Dirt first,
// then the tidy-ups, the drawer with the clothes that go into it, the crooked
// pictures and the toys. Anchor names match the room's layout
// (assets/layouts/anchors.md); this room has no "A22" and no "E13".
#include "state/tables/RoomItems.h"

// ItemsData::Init calls this only while the room's dictionary is empty; on a second run Add would
// refuse every key. No start anchor appears in two entries, so whichever one is picked, no two
// items begin on the same spot. Keep that true when adding an anchor.
void AddRoom1Items(ItemDictionary& room) {
  using enum ItemActionType;
  // A using enum for ToolType as well would not compile here, because both enumerations have a
  // none.
  constexpr ToolType duster = ToolType::duster, sponge = ToolType::sponge, brush = ToolType::brush;

  // The number after the star keeps the two cobweb keys distinct, while ItemNameFromKey gives
  // "Cobweb" for both.
  room.Add("Cobweb*1", {.ACTION = clean, .SCALE = {40, 40}, .START_POS_ANCHORS = "A1;A3", .START_ROT = -45, .TOOL = duster});
  room.Add("Cobweb*2", {.ACTION = clean, .SCALE = {30, 30}, .START_POS_ANCHORS = "A2", .TOOL = duster});
  room.Add("Stain*1", {.ACTION = clean, .SCALE = {35, 35}, .START_POS_ANCHORS = "A4;A5", .START_ROT = -170, .TOOL = sponge});
  room.Add("Stain*2", {.ACTION = clean, .SCALE = {30, 30}, .START_POS_ANCHORS = "A6", .START_ROT = 28, .TOOL = sponge});
  room.Add("Dirt*1", {.ACTION = clean, .SCALE = {40, 30}, .START_POS_ANCHORS = "A7;A9", .TOOL = brush});
  room.Add("Dirt*2", {.ACTION = clean, .SCALE = {40, 30}, .START_POS_ANCHORS = "A8", .TOOL = brush});

  // TidyName turns Pillow_A into Pillow_B, the version that belongs at E2. Without "_A" in the
  // name, the tidy name would equal the untidy one.
  room.Add("Pillow_A", {.ACTION = moveAndChangeSprite, .SCALE = {35, 35}, .END_POS_ANCHOR = "E2", .START_POS_ANCHORS = "A18;A34", .END_ROT = 0.01f});
  room.Add("Knob_A", {.ACTION = moveAndChangeSprite, .SCALE = {35, 35}, .END_POS_ANCHOR = "E5", .START_POS_ANCHORS = "A21;A30", .END_ROT = 0.01f});
  room.Add("Blanket_A", {.ACTION = changeSprite, .SCALE = {35, 35}, .END_POS_ANCHOR = "E7", .START_POS_ANCHORS = "A23", .END_ROT = 0.01f});
  // Starts at the default 0 degrees and ends at -90, so the tidy version is a quarter turn away
  // from the untidy one.
  room.Add("LampShade_A", {.ACTION = changeSprite, .SCALE = {35, 35}, .END_POS_ANCHOR = "E9", .START_POS_ANCHORS = "A25", .END_ROT = -90});

  // Each listed name needs an entry below whose ITEM_HOLDER is "Drawer", and the two sides must be
  // changed together. None of the five contains "_A", so their tidy names equal their keys.
  room.Add("Drawer", {.ACTION = eraseSprite, .SCALE = {37, 35}, .START_POS_ANCHORS = "A11", .START_ROT = 90, .END_ROT = 90,
                      .ITEMS_LIST = "Benkica;Sweater;Sock2;Sock1;Shorts"});
  room.Add("Candle", {.ACTION = move, .SCALE = {35, 35}, .END_POS_ANCHOR = "E8", .START_POS_ANCHORS = "A24", .END_ROT = 0.01f});
  // Shrinks on its way in: 35 * 0.6 gives a scale of 21 at E1.
  room.Add("Sweater", {.ACTION = move, .SCALE = {35, 35}, .END_SCALE_FACTOR = 0.6f, .END_POS_ANCHOR = "E1", .START_POS_ANCHORS = "A17;A32",
                       .ITEM_HOLDER = "Drawer", .DESTROY_WITH_I_H = true});
  room.Add("Benkica", {.ACTION = move, .SCALE = {39, 39}, .END_SCALE_FACTOR = 0.7f, .END_POS_ANCHOR = "E4", .START_POS_ANCHORS = "A20",
                       .ITEM_HOLDER = "Drawer", .DESTROY_WITH_I_H = true});
  room.Add("Sock2", {.ACTION = move, .SCALE = {35, 35}, .END_SCALE_FACTOR = 0.7f, .END_POS_ANCHOR = "E10", .START_POS_ANCHORS = "A26;A35",
                     .ITEM_HOLDER = "Drawer", .DESTROY_WITH_I_H = true});
  // Larger than Sock2 at both ends: 45 * 0.7 = 31.5 inside the drawer, against 35 * 0.7 = 24.5.
  room.Add("Sock1", {.ACTION = move, .SCALE = {45, 45}, .END_SCALE_FACTOR = 0.7f, .END_POS_ANCHOR = "E11", .START_POS_ANCHORS = "A27;A28;A33",
                     .ITEM_HOLDER = "Drawer", .DESTROY_WITH_I_H = true});
  room.Add("Shorts", {.ACTION = move, .SCALE = {35, 35}, .END_SCALE_FACTOR = 0.7f, .END_POS_ANCHOR = "E3", .START_POS_ANCHORS = "A19;A31",
                      .ITEM_HOLDER = "Drawer", .DESTROY_WITH_I_H = true});

  // The tap turns it from -25 to practically upright. With END_ROT left out, the -999 default
  // would mean -25 again and the picture would stay crooked.
  room.Add("Picture1", {.ACTION = rotate, .SCALE = {45, 45}, .START_POS_ANCHORS = "A15", .START_ROT = -25, .END_ROT = 0.01f});
  room.Add("Picture2", {.ACTION = rotate, .SCALE = {45, 45}, .START_POS_ANCHORS = "A16", .START_ROT = 15, .END_ROT = 0.01f});
  room.Add("Picture3", {.ACTION = rotate, .SCALE = {45, 45}, .START_POS_ANCHORS = "A14", .START_ROT = -15, .END_ROT = 0.01f});

  // Start and end are both 90, so the rocket keeps its angle while it is moved.
  room.Add("Rocket", {.ACTION = move, .SCALE = {35, 35}, .END_POS_ANCHOR = "E12", .START_POS_ANCHORS = "A29;A36", .START_ROT = 90, .END_ROT = 90});
  room.Add("PalmTree", {.ACTION = move, .SCALE = {45, 45}, .END_POS_ANCHOR = "E6", .START_POS_ANCHORS = "A10"});
  room.Add("BabyMonitor", {.ACTION = move, .SCALE = {35, 35}, .END_POS_ANCHOR = "E14", .START_POS_ANCHORS = "A12"});
  room.Add("PictureFrame", {.ACTION = move, .SCALE = {35, 35}, .END_POS_ANCHOR = "E15", .START_POS_ANCHORS = "A13", .END_ROT = 0.01f});
}
