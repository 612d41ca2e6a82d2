// StringLoggingExtensions: the tag each text function wraps a message in,
// and every colour's name.
#include <gtest/gtest.h>

#include "frontend/ui/StringLoggingExtensions.h"

using S = StringLoggingExtensions;

// Compares each wrapper's output with the exact tagged text, nested calls included, then compares
// ColorName with a table of names for the values 0 to 20.
TEST(StringLoggingExtensions, EachFunctionWrapsTheMessageInItsTag) {
  EXPECT_EQ(S::Colored("Hi", Colors::red), "<color=red>Hi</color>");
  EXPECT_EQ(S::Colored("Hi", "#ff8800"), "<color=#ff8800>Hi</color>");
  EXPECT_EQ(S::Sized("Hi", 24), "<size=24>Hi</size>");
  EXPECT_EQ(S::Bold("Hi"), "<b>Hi</b>");
  EXPECT_EQ(S::Italics("Hi"), "<i>Hi</i>");
  EXPECT_EQ(S::Bold(S::Colored("Hi", Colors::lime)), "<b><color=lime>Hi</color></b>");
}

TEST(StringLoggingExtensions, EveryColourIsNamedAsItsEnumerator) {
  // The index is the enumerator's value, so a colour added or moved in Colors needs the same
  // change here and in the loop's bound.
  const char* names[] = {"aqua",    "black",  "blue",   "brown", "cyan",   "darkblue", "fuchsia",
                         "green",   "grey",   "lightblue", "lime", "magenta", "maroon", "navy",
                         "olive",   "purple", "red",    "silver", "teal",  "white",    "yellow"};
  for (int value = 0; value <= 20; ++value)
    EXPECT_EQ(S::ColorName(static_cast<Colors>(value)), names[value]) << value;
}
