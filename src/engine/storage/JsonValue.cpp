/*
 * Wraps an ordered JSON library value and turns its parse errors into JsonError. A JsonValue owns
 * one tree through a Node; a JsonRef is a bare pointer to some value inside such a tree, and lasts
 * only as long as that value stays in place. The accessors of JsonRef report a wrong type without
 * a location, while the json_detail readers at the end check the type first and report it with the
 * path.
 */
#include "engine/storage/JsonValue.h"

#include <fmt/format.h>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/storage/JsonRecord.h"

namespace engine {

using Json = nlohmann::ordered_json;

struct JsonValue::Node {
    Json json;
};

namespace {

// The cast is unchecked: the pointer must be the address of a Json, as Ref() and the element
// lookups pass it, not of a Node.
const Json& J(const void* node) {
    return *static_cast<const Json*>(node);
}

[[noreturn]] void WrongType(JsonRef value, std::string_view expected) {
    throw JsonError(fmt::format("expected {}, found {}", expected, value.TypeName()));
}

// Outside input could nest deeply enough to exhaust the stack of a recursive reader or writer.
constexpr int kMaxDepth = 512;

// One pass over the raw text without recursion, run before the parser. It counts open brackets and
// does not check that they match, which is left to the parser. Brackets within strings do not
// count: {"a": "[["} reaches depth 1.
bool TooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Skips the escaped character, so that \" does not end the string.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // 512 open levels pass; the 513th bracket is refused.
            if (++depth > kMaxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

JsonRef::Type JsonRef::GetType() const {
    switch (J(node_).type()) {
        case Json::value_t::null:
        case Json::value_t::discarded: return Type::Null;
        case Json::value_t::boolean: return Type::Bool;
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float: return Type::Number;
        case Json::value_t::string: return Type::String;
        case Json::value_t::array:
        case Json::value_t::binary: return Type::Array;
        case Json::value_t::object: return Type::Object;
    }
    return Type::Null;
}

std::string_view JsonRef::TypeName() const {
    switch (GetType()) {
        case Type::Null: return "null";
        case Type::Bool: return "a boolean";
        case Type::Number: return "a number";
        case Type::String: return "a text";
        case Type::Array: return "an array";
        case Type::Object: return "an object";
    }
    return "null";
}

bool JsonRef::AsBool() const {
    if (GetType() != Type::Bool) WrongType(*this, "a boolean");
    return J(node_).get<bool>();
}

// Returns nothing, instead of throwing, for another type, a fraction or a number outside the
// signed 64-bit range, so that the caller can word the error.
std::optional<std::int64_t> JsonRef::AsInteger() const {
    const Json& json = J(node_);
    // is_number_integer() is also true for unsigned values, hence the second test; those go
    // through the overflow check below.
    if (json.is_number_integer() && !json.is_number_unsigned()) return json.get<std::int64_t>();
    if (json.is_number_unsigned()) {
        auto value = json.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
        return static_cast<std::int64_t>(value);
    }
    // A float with a whole value counts as an integer: 50.0 and 5e1 give 50, 50.5 gives nothing.
    // The range is tested before the cast, because casting a double that does not fit is
    // undefined.
    if (json.is_number_float()) {
        double value = json.get<double>();
        // 2^63 is the first double above the range.
        if (std::isfinite(value) && std::trunc(value) == value && value >= -9223372036854775808.0 &&
            value < 9223372036854775808.0) {
            return static_cast<std::int64_t>(value);
        }
    }
    return std::nullopt;
}

// Integers are accepted too; those beyond 2^53 may be rounded.
double JsonRef::AsDouble() const {
    if (GetType() != Type::Number) WrongType(*this, "a number");
    return J(node_).get<double>();
}

std::string JsonRef::AsString() const {
    if (GetType() != Type::String) WrongType(*this, "a text");
    return J(node_).get<std::string>();
}

std::size_t JsonRef::Size() const {
    const Json& json = J(node_);
    // The library reports size 1 for a single number or text, so anything but an array or object
    // is turned into 0 here.
    return json.is_array() || json.is_object() ? json.size() : 0;
}

JsonRef JsonRef::operator[](std::size_t index) const {
    const Json& json = J(node_);
    if (!json.is_array() || index >= json.size()) throw JsonError(fmt::format("no element {}", index));
    return JsonRef(&json[index]);
}

// A member that holds null is found; nothing is returned for a missing key or a value that is not
// an object. The ordered object is searched from front to back, so the cost grows with its size.
std::optional<JsonRef> JsonRef::Find(std::string_view key) const {
    const Json& json = J(node_);
    if (!json.is_object()) return std::nullopt;
    auto found = json.find(key);
    if (found == json.end()) return std::nullopt;
    return JsonRef(&*found);
}

// Visits in the order the members were inserted, and does nothing for a value that is not an
// object.
void JsonRef::ForEachMember(const std::function<void(std::string_view, JsonRef)>& visit) const {
    const Json& json = J(node_);
    if (!json.is_object()) return;
    for (auto it = json.begin(); it != json.end(); ++it)
        visit(it.key(), JsonRef(&it.value()));
}

// A deep copy, which no longer depends on the tree this refers to.
JsonValue JsonRef::Copy() const {
    return JsonValue(std::make_unique<JsonValue::Node>(JsonValue::Node{J(node_)}));
}

std::string JsonRef::Dump(int indent) const {
    // With the replace handler, bytes that are not valid UTF-8 are written as the replacement
    // character; the default handler would throw.
    return J(node_).dump(indent, ' ', false, Json::error_handler_t::replace);
}

JsonValue::JsonValue() : node_(std::make_unique<Node>()) {}
JsonValue::JsonValue(bool value) : node_(std::make_unique<Node>(Node{Json(value)})) {}
JsonValue::JsonValue(std::int64_t value) : node_(std::make_unique<Node>(Node{Json(value)})) {}
JsonValue::JsonValue(double value)
    // JSON has no infinities; nothing else could read them back.
    : node_(std::make_unique<Node>(Node{std::isfinite(value) ? Json(value) : Json()})) {}
JsonValue::JsonValue(std::string_view value) : node_(std::make_unique<Node>(Node{Json(std::string(value))})) {}
JsonValue::JsonValue(std::unique_ptr<Node> node) : node_(std::move(node)) {}
JsonValue JsonValue::Array() {
    return JsonValue(std::make_unique<Node>(Node{Json::array()}));
}
JsonValue JsonValue::Object() {
    return JsonValue(std::make_unique<Node>(Node{Json::object()}));
}

JsonValue::JsonValue(const JsonValue& other) : node_(std::make_unique<Node>(*other.node_)) {}
// Takes the node and leaves other without one, so other may then only be assigned to, moved from
// or destroyed. The check below covers a source that had already been moved from.
JsonValue::JsonValue(JsonValue&& other) noexcept : node_(std::exchange(other.node_, nullptr)) {
    if (!node_) node_ = std::make_unique<Node>();
}
JsonValue& JsonValue::operator=(const JsonValue& other) {
    if (this != &other) node_ = std::make_unique<Node>(*other.node_);
    return *this;
}
JsonValue& JsonValue::operator=(JsonValue&& other) noexcept {
    // Swapping hands this value's old node to other, which frees it later, and makes
    // self-assignment harmless.
    std::swap(node_, other.node_);
    return *this;
}
// Defined here, where Node is complete, because unique_ptr needs the full type to delete it.
JsonValue::~JsonValue() = default;

JsonRef JsonValue::Ref() const {
    return JsonRef(&node_->json);
}

JsonValue JsonValue::Parse(std::string_view text) {
    if (TooDeep(text)) throw JsonError(fmt::format("parse error: nested deeper than {} levels", kMaxDepth));
    try {
        return JsonValue(std::make_unique<Node>(Node{Json::parse(text)}));
    } catch (const Json::parse_error& error) {
        // The library's message names the line and column.
        std::string_view message = error.what();
        // Drops the library's bracketed exception prefix and keeps the text from "parse error" on;
        // if that phrase is absent, the whole message is used.
        std::size_t at = message.find("parse error");
        throw JsonError(std::string(at == message.npos ? message : message.substr(at)));
    }
}

std::string JsonValue::Dump(int indent) const {
    return Ref().Dump(indent);
}

void JsonValue::Push(JsonValue value) {
    // A null value turns into an array on the first Push, so a default-constructed JsonValue can
    // be filled directly. Set does the same with an object.
    if (node_->json.is_null()) node_->json = Json::array();
    if (!node_->json.is_array()) throw JsonError("not an array");
    node_->json.push_back(std::move(value.node_->json));
}

void JsonValue::Set(std::string_view key, JsonValue value) {
    if (node_->json.is_null()) node_->json = Json::object();
    if (!node_->json.is_object()) throw JsonError("not an object");
    // An existing key is overwritten and keeps its place: setting a, b and then a again leaves a
    // first.
    node_->json[std::string(key)] = std::move(value.node_->json);
}

namespace json_detail {

void Path::PushField(std::string_view name) {
    // The dot only separates, so a top-level field is "rewards" and not ".rewards"; an index or
    // key is attached without one.
    if (!text_.empty()) text_ += '.';
    text_ += name;
}

void Path::PushIndex(std::size_t index) {
    text_ += fmt::format("[{}]", index);
}

void Path::PushKey(std::string_view key) {
    text_ += fmt::format("[\"{}\"]", key);
}

void Path::Fail(std::string_view expected, JsonRef found) const {
    std::string where = text_.empty() ? std::string("the top level") : text_;
    throw JsonError(fmt::format("{}: expected {}, found {}", where, expected, found.TypeName()));
}

std::int64_t ReadInteger(JsonRef value, std::int64_t min, std::int64_t max, const Path& path) {
    std::optional<std::int64_t> number = value.AsInteger();
    if (!number) path.Fail("a whole number", value);
    // Both bounds are allowed. Reading 300 into a std::uint8_t field named amount gives "amount:
    // expected a whole number from 0 to 255, found a number".
    if (*number < min || *number > max) path.Fail(fmt::format("a whole number from {} to {}", min, max), value);
    return *number;
}

bool ReadBool(JsonRef value, const Path& path) {
    // Tested before AsBool, whose own error would lack the path; ReadNumber and ReadText do
    // likewise.
    if (value.GetType() != JsonRef::Type::Bool) path.Fail("a boolean", value);
    return value.AsBool();
}

double ReadNumber(JsonRef value, const Path& path) {
    if (value.GetType() != JsonRef::Type::Number) path.Fail("a number", value);
    return value.AsDouble();
}

std::string ReadText(JsonRef value, const Path& path) {
    if (value.GetType() != JsonRef::Type::String) path.Fail("a text", value);
    return value.AsString();
}

void ExpectType(JsonRef value, JsonRef::Type type, const Path& path) {
    if (value.GetType() == type) return;
    // Has wording for arrays and objects alone, the two types that Read asks for.
    path.Fail(type == JsonRef::Type::Array ? "an array" : "an object", value);
}

JsonValue FloatValue(float value) {
    // Through the float's own shortest text, so 0.1f is written as 0.1 and not as its double expansion.
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // The plain widening, 0.10000000149011612 for 0.1f, remains only if to_chars fails. An
    // infinity or NaN ends up as null in the JsonValue constructor.
    double widened = value;
    if (error == std::errc()) std::from_chars(buffer, end, widened);
    return JsonValue(widened);
}

}  // namespace json_detail
}  // namespace engine
