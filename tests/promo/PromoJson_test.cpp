// A descriptor's version text read as a number: a whole decimal number with
// an optional sign that fits an int, nothing else.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "promo/PromoJson.h"

TEST(PromoJson, AVersionTextIsAWholeDecimalNumberOnly) {
  const struct {
    std::string text;
    std::optional<int> value;
  } cases[] = {
      {"3", 3},
      {"-12", -12},
      {"+7", 7},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"4.0", std::nullopt},
      {"12 ", std::nullopt},
      {"0x10", std::nullopt},
      {std::string("1\0" "2", 3), std::nullopt},
      // Leading white space of any kind, which the C library would skip.
      {" 12", std::nullopt},
      {"\t12", std::nullopt},
      {"\r40", std::nullopt},
      {"\n5", std::nullopt},
      {"\v5", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("\"" + c.text + "\"");
    EXPECT_EQ(PromoJson::IntOf(c.text), c.value);
  }
}
