#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// JSON that cannot be parsed, or that does not fit the record it is read into. The message starts with
// where: the field path ("rewards[2].amount") or the line and column of a syntax error.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JsonValue;

// A read-only view of one JSON value inside a JsonValue, which must outlive it.
class JsonRef {
public:
    enum class Type { Null, Bool, Number, String, Array, Object };

    Type GetType() const;
    bool IsNull() const { return GetType() == Type::Null; }
    // The name of the type as an error message gives it: "null", "a boolean", "a number", "a text", ...
    std::string_view TypeName() const;

    // Each accessor throws JsonError when the value has another type.
    bool AsBool() const;
    // A number with no fraction that fits; nothing otherwise (also for other types).
    std::optional<std::int64_t> AsInteger() const;
    double AsDouble() const;
    std::string AsString() const;

    // Elements of an array, members of an object; 0 for other types.
    std::size_t Size() const;
    JsonRef operator[](std::size_t index) const;
    // The member of an object; nothing when absent or when this is not an object.
    std::optional<JsonRef> Find(std::string_view key) const;
    void ForEachMember(const std::function<void(std::string_view key, JsonRef value)>& visit) const;

    JsonValue Copy() const;
    std::string Dump(int indent = -1) const;

private:
    friend class JsonValue;
    explicit JsonRef(const void* node) : node_(node) {}
    const void* node_;
};

// An owned JSON value: parsed from text or built by hand. It keeps the order of an object's members.
class JsonValue {
public:
    JsonValue();  // null
    JsonValue(bool value);
    JsonValue(int value) : JsonValue(static_cast<std::int64_t>(value)) {}
    JsonValue(std::int64_t value);
    JsonValue(double value);
    JsonValue(std::string_view value);
    JsonValue(const char* value) : JsonValue(std::string_view(value)) {}
    static JsonValue Array();
    static JsonValue Object();

    JsonValue(const JsonValue& other);
    JsonValue(JsonValue&& other) noexcept;
    JsonValue& operator=(const JsonValue& other);
    JsonValue& operator=(JsonValue&& other) noexcept;
    ~JsonValue();

    // Throws JsonError with the line and column of the fault.
    static JsonValue Parse(std::string_view text);
    // Compact with indent -1; else pretty with that many spaces. Non-ASCII text stays UTF-8.
    std::string Dump(int indent = -1) const;

    JsonRef Ref() const;
    JsonRef::Type GetType() const { return Ref().GetType(); }

    // Appends to an array (a null becomes one first).
    void Push(JsonValue value);
    // Sets an object's member (a null becomes an object first).
    void Set(std::string_view key, JsonValue value);

private:
    friend class JsonRef;
    struct Node;
    explicit JsonValue(std::unique_ptr<Node> node);
    std::unique_ptr<Node> node_;
};

}  // namespace engine
