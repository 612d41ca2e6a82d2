// The numbered name list behind layers and sorting layers.
#include <gtest/gtest.h>

#include "platform/core/NameRegistry.h"

using engine::NameRegistry;

// A registry seeded with "Default" as number 0 hands out numbers in order of first definition, and
// defining a name again returns its old number. Lookups are case-sensitive.
TEST(NameRegistryTest, NamesKeepTheNumberOfTheirFirstDefinition) {
  NameRegistry registry("Default");
  EXPECT_EQ(registry.Define("Default"), 0);
  EXPECT_EQ(registry.Define("HINT"), 1);
  EXPECT_EQ(registry.Define("TOOL"), 2);
  EXPECT_EQ(registry.Define("HINT"), 1);
  EXPECT_EQ(registry.Find("TOOL"), 2);
  EXPECT_EQ(registry.Find("tool"), -1);
  EXPECT_EQ(registry.NameAt(2), "TOOL");
  for (int outside : {-1, 3, 99}) EXPECT_EQ(registry.NameAt(outside), "") << outside;
  EXPECT_EQ(registry.names(), (std::vector<std::string>{"Default", "HINT", "TOOL"}));
}

// The limit counts the seeded name: with 2, "Default" and "A" fill the registry and "B" gets -1
// without being stored. Known names still answer when it is full.
TEST(NameRegistryTest, AFullRegistryRefusesNewNamesButKnowsItsOwn) {
  NameRegistry registry("Default");
  EXPECT_EQ(registry.Define("A", 2), 1);
  EXPECT_EQ(registry.Define("B", 2), -1);
  EXPECT_EQ(registry.Find("B"), -1);
  EXPECT_EQ(registry.Define("A", 2), 1);
}
