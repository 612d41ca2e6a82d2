// The JSON reader: which documents it takes and refuses (and where it says
// they broke), that absent keys and wrong types give the caller's fallback
// instead of a throw, the numeric limits of AsInt and AsFloat, document
// order, repeated keys, hostile nesting, and reading files with a size cap.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "support/LogCapture.h"

namespace {

using engine::Json;
using engine::JsonNode;
using engine::JsonParseResult;

// Feeds literal texts and small files to the parser and checks the result's ok flag, error text
// and root node. Root is the shortcut for texts that must parse: it records a failure but still
// returns the node, so the calling test carries on. Most tests walk tables of cases, naming the
// offending text in each failure message. The JsonFile fixture adds a folder of its own for tests
// that go through ParseFile, where size and file type are checked as well as syntax.
JsonNode Root(const std::string& text) {
  const JsonParseResult result = Json::Parse(text);
  EXPECT_TRUE(result.ok) << text << ": " << result.error;
  return result.root;
}

TEST(Json, GoodDocumentsParseToTheirKind) {
  struct Case {
    std::string text;
    // A pointer to the query that must answer true, called on the root through .* in the loop
    // below.
    bool (JsonNode::*is)() const;
  };
  const Case cases[] = {
      {"{}", &JsonNode::IsObject},
      {" [ ] ", &JsonNode::IsArray},
      {R"("a \"q\" \u00e9 \n")", &JsonNode::IsString},
      {"-0.5e3", &JsonNode::IsNumber},
      {"true", &JsonNode::IsBool},
      {"null", &JsonNode::IsNull},
      {"\xEF\xBB\xBF{\"bom\": 1}", &JsonNode::IsObject},
      {"18446744073709551616", &JsonNode::IsNumber},  // past uint64: read as a float
  };
  for (const Case& c : cases) {
    const JsonParseResult result = Json::Parse(c.text);
    ASSERT_TRUE(result.ok) << c.text << ": " << result.error;
    EXPECT_TRUE((result.root.*c.is)()) << c.text;
    EXPECT_TRUE(result.error.empty());
  }
  EXPECT_EQ(Root(R"("a \"q\" \u00e9 \n")").AsString(), "a \"q\" \xC3\xA9 \n");
}

TEST(Json, BadDocumentsAreRefusedWithThePlace) {
  struct Case {
    std::string text;
    // A part of the expected message; rows that give only the line leave the column open.
    std::string says;
  };
  // Lines and columns count from 1 and point at the character that cannot be accepted. In "[1,
  // 2,]" the comma at column 6 is fine, and the bracket at 7 stands where a value is due.
  const Case cases[] = {
      {"", "at line 1, column 1"},
      {"{", "at line 1"},
      {"[1, 2,]", "at line 1, column 7"},
      {"{\"a\": 1,}", "at line 1, column 9"},
      {"[1,\n  2,\n  x]", "at line 3, column 3"},
      {"tru", "at line 1"},
      {"\"open", "at line 1"},
      {"\"tab\there\"", "at line 1"},
      {"\"\xFF\"", "at line 1"},
      {"01", "at line 1"},
      {"1e999", "at line 1"},
      {"NaN", "at line 1"},
      {"{'a': 1}", "at line 1"},
      {"// note\n{}", "at line 1"},
      {"\"\\x\"", "at line 1"},
      {"[1] 2", "unexpected text after the end at line 1, column 5"},
      {"{\"a\": 1}\n}", "unexpected text after the end at line 2, column 1"},
  };
  for (const Case& c : cases) {
    JsonParseResult result;
    // Bad input must come back as a result with ok unset; callers are not expected to catch
    // anything.
    ASSERT_NO_THROW(result = Json::Parse(c.text)) << c.text;
    EXPECT_FALSE(result.ok) << c.text;
    // The empty root is an absent node, which is neither of these, so a failed parse cannot be
    // mistaken for a document holding null or {}.
    EXPECT_FALSE(result.root.IsNull() || result.root.IsObject()) << "a failed parse has an empty root: " << c.text;
    EXPECT_NE(result.error.find(c.says), std::string::npos) << "\"" << result.error << "\" for " << c.text;
    // The exception tag of the underlying parser must not leak into the message.
    EXPECT_EQ(result.error.find("json.exception"), std::string::npos) << result.error;
  }
}

TEST(Json, AbsentValuesAndWrongTypesGiveTheFallback) {
  const JsonNode doc = Root(R"({ "name": "cup", "count": 3, "on": true, "nothing": null, "list": [1, "two"] })");
  // Looking into an absent node gives another absent node, so a long path needs no check at each
  // step and the fallback applies at its end.
  const JsonNode missing = doc["missing"]["deeper"].at(4)["still"];
  EXPECT_FALSE(missing.IsObject() || missing.IsArray() || missing.IsString() || missing.IsNumber() ||
               missing.IsBool() || missing.IsNull());
  EXPECT_EQ(missing.size(), 0u);
  EXPECT_TRUE(missing.keys().empty());
  EXPECT_EQ(missing.AsString("fb"), "fb");
  EXPECT_EQ(missing.AsInt(-4), -4);

  EXPECT_TRUE(doc.Has("nothing"));
  EXPECT_TRUE(doc["nothing"].IsNull()) << "a written null is not an absent value";
  EXPECT_FALSE(doc.Has("missing"));
  EXPECT_FALSE(doc["list"].Has("0")) << "an array has no keys";
  EXPECT_FALSE(doc["name"]["x"].IsString()) << "a string has no members";
  EXPECT_FALSE(doc["list"].at(2).IsNumber()) << "past the end";
  EXPECT_EQ(doc["list"].at(1).AsString(), "two");

  // A value of another type is not converted: the text "cup" gives the caller's 7, just as a
  // missing key would.
  EXPECT_EQ(doc["name"].AsInt(7), 7);
  EXPECT_EQ(doc["name"].AsFloat(2.5f), 2.5f);
  EXPECT_EQ(doc["name"].AsBool(true), true);
  EXPECT_EQ(doc["count"].AsString("fb"), "fb");
  EXPECT_EQ(doc["count"].AsBool(false), false) << "numbers are not truthy";
  EXPECT_EQ(doc["on"].AsInt(9), 9);
  // The fallback is the opposite of the stored value, which shows that the document was read.
  EXPECT_EQ(doc["on"].AsBool(false), true);
  EXPECT_EQ(doc["list"].AsString("fb"), "fb");
  EXPECT_EQ(doc.size(), 5u);
}

TEST(Json, NumbersConvertOnlyWhenTheyFit) {
  struct Case {
    std::string text;
    // -99 also marks texts that are no int, and the IsInteger check below is derived from it, so
    // no row may use -99 as a real value.
    int asInt;      // with fallback -99
    float asFloat;  // with fallback -99
  };
  // What counts is the value, not the spelling: 3.0 and 1e2 are integers, 3.5 is not. The int
  // limits are tried on both sides, so 2147483647 passes and 2147483648 falls back, though it
  // still fits a float. 1e300 is beyond the float range as well, so both calls fall back.
  const Case cases[] = {
      {"3", 3, 3},
      {"-7", -7, -7},
      {"3.0", 3, 3},
      {"1e2", 100, 100},
      {"3.5", -99, 3.5f},
      {"2147483647", 2147483647, 2147483647.0f},
      {"-2147483648", -2147483648, -2147483648.0f},
      {"2147483648", -99, 2147483648.0f},
      {"-2147483649", -99, -2147483649.0f},
      {"18446744073709551615", -99, 18446744073709551615.0f},
      {"1e300", -99, -99},
      {"-1e300", -99, -99},
      {"\"3\"", -99, -99},
  };
  for (const Case& c : cases) {
    const JsonNode node = Root(c.text);
    EXPECT_EQ(node.AsInt(-99), c.asInt) << c.text;
    EXPECT_EQ(node.IsInteger(), c.asInt != -99) << c.text;
    EXPECT_EQ(node.AsFloat(-99), c.asFloat) << c.text;
  }
}

TEST(Json, MembersKeepDocumentOrderAndTheFirstOfARepeatedKey) {
  const sr_test::LogCapture logCapture;
  const JsonNode doc = Root(R"({ "z": 1, "a": { "x": 0 }, "m": 3, "a": 4, "q": [5] })");
  // A repeated key is dropped with a warning while the parse still succeeds, so five written
  // members leave four keys in written order.
  EXPECT_EQ(doc.keys(), (std::vector<std::string>{"z", "a", "m", "q"}));
  EXPECT_EQ(doc.size(), 4u);
  EXPECT_TRUE(doc["a"].IsObject()) << "the first \"a\" is kept";
  // On an object, at() counts members in document order, here "z", "a", "m" and "q".
  EXPECT_EQ(doc.at(0).AsInt(), 1);
  EXPECT_TRUE(doc.at(1).Has("x"));
  EXPECT_EQ(doc.at(2).AsInt(), 3);
  EXPECT_EQ(doc.at(3).at(0).AsInt(), 5) << "a dropped repeat does not shift the members after it";
  EXPECT_FALSE(doc.at(4).IsNumber());
  EXPECT_TRUE(engine::Debug::Contains("key \"a\" is repeated", engine::LogLevel::Warning));
}

TEST(Json, NodesOutliveTheirResult) {
  JsonNode item;
  {
    JsonParseResult result = Json::Parse(R"({ "items": [ { "name": "broom" } ] })");
    // The result is destroyed at the end of this block, so the copied node has to keep the data it
    // refers to alive.
    item = result.root["items"].at(0);
  }
  EXPECT_EQ(item["name"].AsString(), "broom");
}

TEST(Json, HostileDocumentsStayCheapAndSafe) {
  // Writes open depth times, then inner, then close depth times: a depth of 2 with the object
  // parts and "0" gives {"k":{"k":0}}. Objects need the inner value because a key cannot stand
  // without one, while the innermost array may be empty.
  const auto nested = [](int depth, const std::string& open, const std::string& close, const std::string& inner = "") {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += inner;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
  };
  // The limit itself is still accepted and one level more is refused, for arrays and objects
  // alike.
  EXPECT_TRUE(Json::Parse(nested(Json::kMaxDepth, "[", "]")).ok);
  EXPECT_TRUE(Json::Parse(nested(Json::kMaxDepth, "{\"k\":", "}", "0")).ok);
  EXPECT_FALSE(Json::Parse(nested(Json::kMaxDepth + 1, "{\"k\":", "}", "0")).ok);

  const JsonParseResult deep = Json::Parse(nested(Json::kMaxDepth + 1, "[", "]"));
  EXPECT_FALSE(deep.ok);
  // Each bracket is one level and one column, so the 65th bracket is the first one too deep and
  // stands at column 65.
  EXPECT_NE(deep.error.find("nested deeper than 64 levels at line 1, column 65"), std::string::npos) << deep.error;

  const JsonParseResult open = Json::Parse("[\"" + std::string(100000, 'a'));
  EXPECT_FALSE(open.ok);
  EXPECT_LT(open.error.size(), 200u) << "an unterminated string is not copied into the error";

  // An object of many keys takes linear time (a key search per member
  // would take minutes here).
  std::string wide = "{";
  // Builds {"k0":0,"k1":1,...}; the first member goes without the leading comma. Since each value
  // equals its index, the lookup of the last one below also proves the order.
  for (int i = 0; i < 200000; ++i) wide += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
  const JsonParseResult many = Json::Parse(wide + "}");
  ASSERT_TRUE(many.ok) << many.error;
  EXPECT_EQ(many.root.size(), 200000u);
  EXPECT_EQ(many.root.at(199999).AsInt(), 199999);

  // A string full of brackets is not nesting, and its brackets do not move
  // the reported place of the real one.
  const JsonParseResult hostile = Json::Parse("[\"[[[[{{{{\"," + std::string(1000000, '[') + std::string(1000000, ']') + "]");
  EXPECT_FALSE(hostile.ok);
  // The outer bracket and the string with its comma fill columns 1 to 12, so the run of brackets
  // starts at 13. The outer one is level 1, which makes the 64th of the run level 65, at column 13
  // + 63 = 76.
  EXPECT_NE(hostile.error.find("at line 1, column 76"), std::string::npos) << hostile.error;
  EXPECT_TRUE(Json::Parse("\"" + std::string(10000, '[') + "\"").ok);
}

class JsonFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder named after the running test keeps the tests from sharing files or removing each
    // other's.
    folder_ = std::filesystem::path(SR_BINARY_DIR) / "json_test" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path Write(const std::string& name, const std::string& text) {
    const std::filesystem::path path = folder_ / name;
    // Binary mode keeps the byte count exact, which the size cap depends on. The unnamed stream is
    // closed at the end of this statement, so the file is complete before its path is returned.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  std::filesystem::path folder_;
};

TEST_F(JsonFile, ReadsAFileUpToTheCap) {
  const JsonParseResult good = Json::ParseFile(Write("good.json", "{ \"room\": 2 }"));
  ASSERT_TRUE(good.ok) << good.error;
  EXPECT_EQ(good.root["room"].AsInt(), 2);

  // Exactly at the cap is read; one byte over is refused before parsing.
  const std::string atCap = std::string(Json::kMaxFileBytes - 1, ' ') + "1";
  // The only digit is the last byte, so getting 1 back shows that the file was read to its end.
  const JsonParseResult full = Json::ParseFile(Write("full.json", atCap));
  ASSERT_TRUE(full.ok) << full.error;
  EXPECT_EQ(full.root.AsInt(), 1);
  // A trailing space is valid JSON, so only the size can be the reason for the refusal.
  const JsonParseResult over = Json::ParseFile(Write("over.json", atCap + " "));
  EXPECT_FALSE(over.ok);
  EXPECT_NE(over.error.find("4194305 bytes, more than the 4194304"), std::string::npos) << over.error;
}

TEST_F(JsonFile, UnreadableFilesSayWhy) {
  struct Case {
    std::filesystem::path path;
    std::string says;
  };
  // The last two rows are readable files that fail in the parser: the error keeps the place within
  // the text, here the closing brace that follows a trailing comma.
  const Case cases[] = {
      {folder_ / "absent.json", "does not exist"},
      {folder_, "not a regular file"},
      {Write("empty.json", ""), "at line 1, column 1"},
      {Write("broken.json", "{\n  \"a\": [1,\n}"), "at line 3, column 1"},
  };
  for (const Case& c : cases) {
    const JsonParseResult result = Json::ParseFile(c.path);
    EXPECT_FALSE(result.ok) << c.path;
    EXPECT_NE(result.error.find(c.says), std::string::npos) << "\"" << result.error << "\" for " << c.path;
  }
}

}  // namespace
