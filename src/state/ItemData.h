// ItemData: one entry of a room's item catalogue, a plain record whose
// default member values are the constructor defaults: a rotate item at
// scale 45, start rotation 0, end rotation -999 (meaning "same as start"),
// no tool, every string empty. Tables set only the fields that differ.
// String lists are ";"-separated (see ItemNames.h for how each is split).
// Every string has an explicit initialiser so tables written with
// designated initialisers may leave any of them out without a warning.
#pragma once
#include <string>

#include "platform/core/Math.h"
#include "state/ItemActionType.h"
#include "state/ToolType.h"

struct ItemData {
  // END_ROT's stand-in for "the value of START_ROT"; compare exactly.
  static constexpr float kSameAsStart = -999.0f;

  ItemActionType ACTION = ItemActionType::rotate;
  engine::Vector2 SCALE = engine::Vector2::One() * 45.0f;  // local x, y scale; z is always 1
  float END_SCALE_FACTOR = 1.0f;       // factor on SCALE at the end place and for the hint image
  std::string END_POS_ANCHOR = "";     // the end anchor ("E3")
  std::string START_POS_ANCHORS = "";  // start anchors, one picked at random ("A1;A3")
  int START_ROT = 0;                   // degrees about the screen normal at the start
  float END_ROT = kSameAsStart;        // degrees at the end place
  ToolType TOOL = ToolType::none;      // the tool that cleans a clean item
  std::string ITEM_HOLDER = "";        // the holder item this one is put into
  bool DESTROY_WITH_I_H = false;       // once inside, it becomes the holder's child and goes with it
  std::string ITEMS_LIST = "";         // tidy names that must be inside before this holder can change
  std::string END_POS_ANCHOR2 = "";    // alternative end anchors
  std::string PREFAB2 = "";            // the item name that belongs at each alternative anchor, in order
};
