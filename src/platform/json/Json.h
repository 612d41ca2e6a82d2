// Json: the JSON reader the game uses for its data files. Json::Parse turns
// text into a tree of read-only JsonNode values; a node that is asked for a
// key or index it lacks answers with an empty node, and every As* query takes
// the value to use when the node is absent or of another type, so reading a
// broken file never throws and never crashes.
// Depends on nlohmann/json, which only Json.cpp includes. Limits: nesting
// deeper than kMaxDepth is refused (hostile files cannot exhaust the stack);
// a repeated key keeps its first value (and logs a warning); ParseFile reads
// regular files of at most kMaxFileBytes.
#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Json;

// One value of a parsed document, or an empty node where nothing was found.
// Cheap to copy; it keeps its document alive, so it may outlive the result
// it came from. An empty node answers false to every Is* query.
class JsonNode {
 public:
  JsonNode() = default;  // the empty node

  [[nodiscard]] bool IsObject() const;
  [[nodiscard]] bool IsArray() const;
  [[nodiscard]] bool IsString() const;
  [[nodiscard]] bool IsNumber() const;
  [[nodiscard]] bool IsInteger() const;  // a number AsInt accepts: a whole value that fits an int
  [[nodiscard]] bool IsBool() const;
  [[nodiscard]] bool IsNull() const;     // a null written in the document, not an absent value

  [[nodiscard]] JsonNode operator[](std::string_view key) const;  // member of an object; empty when absent
  [[nodiscard]] JsonNode at(std::size_t index) const;             // item of an array or member value of an object, in document order; empty when out of range
  [[nodiscard]] std::size_t size() const;                          // items or members; 0 for anything else
  [[nodiscard]] std::vector<std::string> keys() const;             // member names in document order
  [[nodiscard]] bool Has(std::string_view key) const;              // an object with that member

  [[nodiscard]] std::string AsString(std::string_view fallback = {}) const;  // fallback unless a string
  [[nodiscard]] float AsFloat(float fallback = 0) const;  // fallback unless a number a float can hold
  [[nodiscard]] int AsInt(int fallback = 0) const;        // fallback unless IsInteger
  [[nodiscard]] bool AsBool(bool fallback = false) const; // fallback unless true or false

 private:
  friend class Json;
  struct Impl;  // the document and one value in it; defined in Json.cpp
  explicit JsonNode(std::shared_ptr<const Impl> impl) : impl_(std::move(impl)) {}
  std::shared_ptr<const Impl> impl_;  // null for the empty node
};

struct JsonParseResult {
  bool ok = false;
  std::string error;  // what went wrong and where ("... at line 3, column 7"); empty when ok
  JsonNode root;      // the empty node unless ok
};

class Json {
 public:
  static constexpr int kMaxDepth = 64;                          // arrays and objects open at once
  static constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;  // largest file ParseFile reads

  [[nodiscard]] static JsonParseResult Parse(std::string_view text);  // strict JSON, one value, no comments
  // Parse of a file's contents. Errors say what is wrong, not which file:
  // the caller knows the path and names it in its own log line.
  [[nodiscard]] static JsonParseResult ParseFile(const std::filesystem::path& path);
};

}  // namespace engine
