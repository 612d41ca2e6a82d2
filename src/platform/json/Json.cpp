#include "platform/json/Json.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <deque>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "platform/core/Log.h"
#include "platform/core/RegularFile.h"

namespace engine {

// Ordered so that keys() and at() follow the file, as the layouts and
// catalogues expect their entries to.
using Value = nlohmann::ordered_json;

struct JsonNode::Impl {
  std::shared_ptr<const Value> document;  // keeps `value` alive
  const Value* value;

  [[nodiscard]] JsonNode Child(const Value& child) const {
    return JsonNode(std::make_shared<const Impl>(Impl{document, &child}));
  }
};

namespace {

// "at line 3, column 7" for nlohmann's 1-based byte count (the end of the
// text is byte size + 1).
std::string Where(std::string_view text, std::size_t byte) {
  const std::size_t at = std::min(byte == 0 ? 0 : byte - 1, text.size());
  const std::string_view before = text.substr(0, at);
  const std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
  const std::size_t lineStart = before.rfind('\n');
  const std::size_t column = at - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
  return "at line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The byte (1-based) of the bracket that opens one level too many. Only
// called once the parser has refused that level, so the text before it is
// well-formed and brackets inside strings are all that need skipping.
std::size_t TooDeepByte(std::string_view text) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > Json::kMaxDepth) return i + 1;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return text.size() + 1;
}

// nlohmann's message without its "[json.exception.parse_error.101] parse
// error at line 1, column 2: " prefix; the position is added in our words.
std::string Reason(std::string_view what) {
  if (what.starts_with("[json.exception.")) {
    const std::size_t end = what.find("] ");
    if (end != std::string_view::npos) what.remove_prefix(end + 2);
  }
  if (what.starts_with("parse error")) {
    const std::size_t end = what.find(": ");
    if (end != std::string_view::npos) what.remove_prefix(end + 2);
  }
  return std::string(what);
}

// Builds the tree from nlohmann's parse events. Unlike nlohmann's own
// builder it refuses deep nesting before it allocates, keeps the first value
// of a repeated key, and appends members without nlohmann's linear key
// search (a hostile object of many keys would otherwise take quadratic time).
class TreeBuilder {
 public:
  explicit TreeBuilder(std::string_view text) : text_(text) {}

  bool null() { return Scalar(nullptr); }
  bool boolean(bool value) { return Scalar(value); }
  bool number_integer(Value::number_integer_t value) { return Scalar(value); }
  bool number_unsigned(Value::number_unsigned_t value) { return Scalar(value); }
  bool number_float(Value::number_float_t value, const Value::string_t& /*text*/) { return Scalar(value); }
  bool string(Value::string_t& value) { return Scalar(std::move(value)); }
  bool binary(Value::binary_t& /*value*/) { return false; }  // only the binary formats produce these
  bool start_object(std::size_t /*elements*/) { return Open(Value::object()); }
  bool start_array(std::size_t /*elements*/) { return Open(Value::array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  bool key(Value::string_t& name) {
    repeated_ = !open_.back().keys.insert(name).second;
    if (repeated_ && !warned_) {
      // Once a document: a hostile file could repeat a key thousands of times.
      Debug::LogWarning("Json: key \"" + name + "\" is repeated in an object; the first value of a repeated key is kept");
      warned_ = true;
    }
    key_ = std::move(name);
    return true;
  }

  bool parse_error(std::size_t byte, const std::string& lastToken, const Value::exception& e) {
    std::string reason = done_ ? "unexpected text after the end" : Reason(e.what());
    // nlohmann quotes the token it stopped in, which may be a whole
    // unterminated string of megabytes; the start of it is enough.
    constexpr std::size_t kShownToken = 32;
    const std::size_t token = lastToken.size() > kShownToken ? reason.find(lastToken) : std::string::npos;
    if (token != std::string::npos) reason.replace(token, lastToken.size(), lastToken.substr(0, kShownToken) + "...");
    error_ = reason + " " + Where(text_, byte);
    return false;
  }

  [[nodiscard]] const std::string& Error() const { return error_; }
  [[nodiscard]] Value TakeRoot() { return std::move(root_); }

 private:
  struct Level {
    Value* value;                          // the array or object being filled
    std::unordered_set<std::string> keys;  // an object's member names so far
  };

  bool Scalar(Value value) {
    Put(std::move(value));
    if (open_.empty()) done_ = true;
    return true;
  }

  bool Open(Value container) {
    if (open_.size() >= static_cast<std::size_t>(Json::kMaxDepth)) {
      error_ = "nested deeper than " + std::to_string(Json::kMaxDepth) + " levels " + Where(text_, TooDeepByte(text_));
      return false;
    }
    open_.push_back({Put(std::move(container)), {}});
    return true;
  }

  bool Close() {
    open_.pop_back();
    if (open_.empty()) done_ = true;
    return true;
  }

  // Stores value where the document puts it next. The returned pointer stays
  // valid while the value is open: its parent grows only after it closes.
  Value* Put(Value value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    Value& parent = *open_.back().value;
    if (parent.is_array()) {
      auto& items = parent.get_ref<Value::array_t&>();
      items.push_back(std::move(value));
      return &items.back();
    }
    if (repeated_) {
      repeated_ = false;
      dropped_.push_back(std::move(value));
      return &dropped_.back();
    }
    auto& members = parent.get_ref<Value::object_t&>();
    members.emplace_back(std::move(key_), std::move(value));  // the vector's append: the key is known to be new
    return &members.back().second;
  }

  std::string_view text_;
  Value root_;
  std::vector<Level> open_;
  std::deque<Value> dropped_;  // later values of repeated keys; a deque so pointers into it stay valid
  std::string key_;
  bool repeated_ = false;
  bool warned_ = false;
  bool done_ = false;  // the top-level value is complete
  std::string error_;
};

const Value* Member(const Value& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  for (const auto& [name, value] : object.get_ref<const Value::object_t&>())
    if (name == key) return &value;
  return nullptr;
}

}  // namespace

bool JsonNode::IsObject() const { return impl_ && impl_->value->is_object(); }
bool JsonNode::IsArray() const { return impl_ && impl_->value->is_array(); }
bool JsonNode::IsString() const { return impl_ && impl_->value->is_string(); }
bool JsonNode::IsNumber() const { return impl_ && impl_->value->is_number(); }
bool JsonNode::IsBool() const { return impl_ && impl_->value->is_boolean(); }
bool JsonNode::IsNull() const { return impl_ && impl_->value->is_null(); }

bool JsonNode::IsInteger() const {
  if (!impl_) return false;
  const Value& v = *impl_->value;
  if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX);
  if (v.is_number_integer()) {
    const std::int64_t n = v.get<std::int64_t>();
    return n >= INT_MIN && n <= INT_MAX;
  }
  if (v.is_number_float()) {
    const double d = v.get<double>();
    return std::isfinite(d) && std::trunc(d) == d && d >= INT_MIN && d <= INT_MAX;
  }
  return false;
}

JsonNode JsonNode::operator[](std::string_view key) const {
  if (!impl_) return {};
  const Value* member = Member(*impl_->value, key);
  return member ? impl_->Child(*member) : JsonNode{};
}

JsonNode JsonNode::at(std::size_t index) const {
  if (!impl_ || index >= size()) return {};
  const Value& v = *impl_->value;
  // ordered_map's operator[] takes a key, so members are reached by iterator.
  if (v.is_object()) return impl_->Child((v.get_ref<const Value::object_t&>().begin() + static_cast<std::ptrdiff_t>(index))->second);
  return impl_->Child(v[index]);
}

std::size_t JsonNode::size() const { return IsArray() || IsObject() ? impl_->value->size() : 0; }

std::vector<std::string> JsonNode::keys() const {
  std::vector<std::string> names;
  if (!IsObject()) return names;
  for (const auto& member : impl_->value->get_ref<const Value::object_t&>()) names.push_back(member.first);
  return names;
}

bool JsonNode::Has(std::string_view key) const { return impl_ && Member(*impl_->value, key); }

std::string JsonNode::AsString(std::string_view fallback) const {
  return IsString() ? impl_->value->get_ref<const std::string&>() : std::string(fallback);
}

float JsonNode::AsFloat(float fallback) const {
  if (!IsNumber()) return fallback;
  const double d = impl_->value->get<double>();
  return std::fabs(d) <= FLT_MAX ? static_cast<float>(d) : fallback;  // a bigger double has no float
}

int JsonNode::AsInt(int fallback) const {
  if (!IsInteger()) return fallback;
  const Value& v = *impl_->value;
  if (v.is_number_float()) return static_cast<int>(v.get<double>());
  return static_cast<int>(v.get<std::int64_t>());
}

bool JsonNode::AsBool(bool fallback) const { return IsBool() ? impl_->value->get<bool>() : fallback; }

JsonParseResult Json::Parse(std::string_view text) {
  JsonParseResult result;
  try {
    TreeBuilder builder(text);
    if (!Value::sax_parse(text.data(), text.data() + text.size(), &builder)) {
      result.error = builder.Error();
      return result;
    }
    auto document = std::make_shared<const Value>(builder.TakeRoot());
    const Value* top = document.get();
    result.root = JsonNode(std::make_shared<const JsonNode::Impl>(JsonNode::Impl{std::move(document), top}));
    result.ok = true;
  } catch (const std::exception& e) {  // only allocation can fail here; Parse promises not to throw
    result.error = std::string("the text cannot be read: ") + e.what();
  }
  return result;
}

JsonParseResult Json::ParseFile(const std::filesystem::path& path) {
  JsonParseResult result;
  FileRead read = ReadRegularFile(path, kMaxFileBytes);
  switch (read.status) {
    case FileReadStatus::Read: return Parse(read.bytes);
    case FileReadStatus::Missing: result.error = "the file does not exist"; break;
    case FileReadStatus::NotRegular: result.error = "not a regular file"; break;
    case FileReadStatus::TooLarge:
      result.error = "the file is " + std::to_string(read.size) + " bytes, more than the " +
                     std::to_string(kMaxFileBytes) + " a JSON file may have";
      break;
    case FileReadStatus::Failed: result.error = "the file cannot be read (" + read.error + ")"; break;
  }
  return result;
}

}  // namespace engine
