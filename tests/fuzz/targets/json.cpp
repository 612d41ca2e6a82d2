// The engine's JSON reader, which every data file and downloaded descriptor
// goes through: any text gives a tree or an error, never both, and every
// query on every node of the tree answers without throwing.
#include "fuzz/FuzzSupport.h"
#include "platform/json/Json.h"

namespace {

void Walk(const engine::JsonNode& node, int depth) {
  fuzz::Require(depth <= engine::Json::kMaxDepth + 1, "a tree is no deeper than the reader allows");
  (void)node.IsNull();
  (void)node.IsBool();
  (void)node.AsBool();
  (void)node.AsString();
  (void)node.AsFloat();
  if (node.IsInteger()) fuzz::Require(node.IsNumber(), "an integer is a number");
  (void)node.AsInt(-1);
  const std::size_t size = node.size();
  if (node.IsObject()) {
    const auto keys = node.keys();
    fuzz::Require(keys.size() == size, "an object has one key per member");
    for (const auto& key : keys) fuzz::Require(node.Has(key), "an object has each of its keys");
  }
  for (std::size_t i = 0; i < size; ++i) Walk(node.at(i), depth + 1);
  fuzz::Require(!node.at(size).IsNumber() && !node.at(size).IsObject(), "past the end is the empty node");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartInput();
  const engine::JsonParseResult result = engine::Json::Parse(fuzz::Bytes(data, size));
  fuzz::Require(result.ok == result.error.empty(), "a parse gives a tree or an error");
  if (result.ok) Walk(result.root, 0);
  return 0;
}
