// FreshCatalogue: a fixture that puts the item catalogue back to how a new
// program finds it (every room empty, ActiveRoom on its spare dictionary)
// before and after each test, since ItemsData is class-wide state.
#pragma once
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "state/ItemsData.h"
#include "support/LogCapture.h"

// ActiveRoom's spare dictionary: ActiveRoom is constant-initialised, so this
// reads it before any test can have called Init.
inline ItemDictionary* const kNoRoom = ItemsData::ActiveRoom;

class FreshCatalogue : public ::testing::Test {
 protected:
  sr_test::LogCapture logCapture;
  void SetUp() override {
    Reset();
    engine::Debug::ClearLines();
  }
  void TearDown() override {
    Reset();
  }

  static void Reset() {
    for (ItemDictionary* room : {&ItemsData::Room1, &ItemsData::Room2, &ItemsData::Room3, &ItemsData::Room4,
                                 &ItemsData::Room5, &ItemsData::Room6, &ItemsData::Room7, &ItemsData::Room8})
      *room = ItemDictionary{};
    ItemsData::ActiveRoom = kNoRoom;
  }
};
