/*
 * Maps C++ values to JSON and back at compile time. The field macros generate one VisitJsonFields
 * per record, and both directions run through it: a FieldReader or FieldWriter is handed each
 * field's name and reference, and calls Read or Write, which pick a branch by type and recurse
 * into nested values. Reading also carries a Path that grows and shrinks with the recursion, so
 * that an error can name the spot. The type checks and number conversions that need no template
 * are declared here and defined beside JsonValue.
 */
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/storage/JsonValue.h"

// Plain structs read from and written to JSON by field name. A record lists its fields once:
//
//     struct Reward {
//         std::string type;
//         int amount = 1;
//         ENGINE_JSON_FIELDS(type, amount)
//     };
//     Reward reward = engine::FromJson<Reward>(R"({"type": "COIN", "amount": 50})");
//     std::string text = engine::ToJson(reward);
//
// Reading: a missing (or null) field keeps its default, unknown members are ignored, and a value of the wrong
// type or range is a JsonError that names the field ("rewards[2].amount: expected a whole number, found a text").
// Fields may be bool, integers (range-checked), float, double, std::string, enums (as their number), nested
// records, std::vector, std::optional, maps from text keys, and JsonValue (taken as it stands).
// For a type that cannot hold the macro, ENGINE_JSON_RECORD(Type, fields...) beside it in its namespace does
// the same.

#define ENGINE_JSON_FIELDS(...)                                                     \
    template <class EngineJsonSelf, class EngineJsonVisitor>                        \
    static void VisitJsonFields(EngineJsonSelf& self, EngineJsonVisitor& visitor) { \
        ENGINE_JSON_FOR_EACH(ENGINE_JSON_VISIT_FIELD, __VA_ARGS__)                  \
    }

// The requires clause ties the template to Type; without it the function would match every type
// looked up in that namespace. Const is stripped because writing visits a const record. Being a
// free function, it reaches only fields that are accessible from outside.
#define ENGINE_JSON_RECORD(Type, ...)                                        \
    template <class EngineJsonSelf, class EngineJsonVisitor>                 \
    requires std::same_as<std::remove_const_t<EngineJsonSelf>, Type>         \
    void VisitJsonFields(EngineJsonSelf& self, EngineJsonVisitor& visitor) { \
        ENGINE_JSON_FOR_EACH(ENGINE_JSON_VISIT_FIELD, __VA_ARGS__)           \
    }

// The field's own name becomes the JSON key, so renaming a field changes the stored format. Fields
// are visited in the order listed.
#define ENGINE_JSON_VISIT_FIELD(field) visitor(#field, self.field);

// Calls macro(x) for each argument (up to 256).
#define ENGINE_JSON_PARENS ()
// Each level rescans its argument four times through the level below, and each rescan lets one
// more deferred step of the loop expand.
#define ENGINE_JSON_EXPAND(...) \
    ENGINE_JSON_EXPAND4(ENGINE_JSON_EXPAND4(ENGINE_JSON_EXPAND4(ENGINE_JSON_EXPAND4(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND4(...) \
    ENGINE_JSON_EXPAND3(ENGINE_JSON_EXPAND3(ENGINE_JSON_EXPAND3(ENGINE_JSON_EXPAND3(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND3(...) \
    ENGINE_JSON_EXPAND2(ENGINE_JSON_EXPAND2(ENGINE_JSON_EXPAND2(ENGINE_JSON_EXPAND2(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND2(...) \
    ENGINE_JSON_EXPAND1(ENGINE_JSON_EXPAND1(ENGINE_JSON_EXPAND1(ENGINE_JSON_EXPAND1(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND1(...) __VA_ARGS__
#define ENGINE_JSON_FOR_EACH(macro, ...) __VA_OPT__(ENGINE_JSON_EXPAND(ENGINE_JSON_FOR_EACH_STEP(macro, __VA_ARGS__)))
// Emits macro(first), then a call that is not yet one: AGAIN is not followed by parentheses until
// PARENS has expanded, so the next scan picks it up. Expanding STEP directly inside itself would
// be blocked by the preprocessor. For (a, b), one scan yields macro(a) and a later one macro(b);
// __VA_OPT__ ends the chain after the last argument.
#define ENGINE_JSON_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(ENGINE_JSON_FOR_EACH_AGAIN ENGINE_JSON_PARENS(macro, __VA_ARGS__))
#define ENGINE_JSON_FOR_EACH_AGAIN() ENGINE_JSON_FOR_EACH_STEP

namespace engine {

namespace json_detail {

// A do-nothing visitor that lets the concepts below ask whether VisitJsonFields can be called;
// they never run it.
struct Probe {
    template <class T>
    void operator()(const char*, T&) {}
};

template <class T>
concept MemberRecord = requires(T& value, Probe& probe) {
    T::VisitJsonFields(value, probe);
};
// The unqualified call is found by argument-dependent lookup, which is why ENGINE_JSON_RECORD has
// to stand in the type's own namespace.
template <class T>
concept FreeRecord = requires(T& value, Probe& probe) {
    VisitJsonFields(value, probe);
};
template <class T>
concept Record = MemberRecord<std::remove_const_t<T>> || FreeRecord<std::remove_const_t<T>>;

template <class Self, class Visitor>
void VisitFields(Self& self, Visitor& visitor) {
    // A type that has both forms uses its member form.
    if constexpr (MemberRecord<std::remove_const_t<Self>>) {
        std::remove_const_t<Self>::VisitJsonFields(self, visitor);
    } else {
        VisitJsonFields(self, visitor);
    }
}

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
// Only maps keyed by std::string match, since JSON member names are texts; a map with other keys
// ends at the static_assert in Read or Write.
template <class T>
struct IsTextMap : std::false_type {};
template <class T, class C, class A>
struct IsTextMap<std::map<std::string, T, C, A>> : std::true_type {};
template <class T, class H, class E, class A>
struct IsTextMap<std::unordered_map<std::string, T, H, E, A>> : std::true_type {};

// The path of the value being read, for error messages.
class Path {
public:
    void PushField(std::string_view name);
    void PushIndex(std::size_t index);
    void PushKey(std::string_view key);
    // Takes the Size() noted before a push and cuts the text back to it: "rewards[2].amount" with
    // mark 10 becomes "rewards[2]" again. When an error is thrown the Pop is skipped, which does
    // no harm as the path belongs to that one FromJsonValue call.
    void Pop(std::size_t size) { text_.resize(size); }
    std::size_t Size() const { return text_.size(); }
    [[noreturn]] void Fail(std::string_view expected, JsonRef found) const;

private:
    std::string text_;
};

std::int64_t ReadInteger(JsonRef value, std::int64_t min, std::int64_t max, const Path& path);
bool ReadBool(JsonRef value, const Path& path);
double ReadNumber(JsonRef value, const Path& path);
std::string ReadText(JsonRef value, const Path& path);
void ExpectType(JsonRef value, JsonRef::Type type, const Path& path);
JsonValue FloatValue(float value);

// Declared ahead because FieldReader and Read call each other.
template <class T>
void Read(JsonRef value, T& out, Path& path);

class FieldReader {
public:
    FieldReader(JsonRef object, Path& path) : object_(object), path_(path) {}
    template <class T>
    void operator()(const char* name, T& field) {
        std::optional<JsonRef> value = object_.Find(name);
        // Null counts as missing here, before Read sees it, so a null does not clear an optional
        // field that already holds a value.
        if (!value || value->IsNull()) return;
        std::size_t mark = path_.Size();
        path_.PushField(name);
        Read(*value, field, path_);
        path_.Pop(mark);
    }

private:
    // Refers into the parsed JsonValue, which must outlive the reader.
    JsonRef object_;
    Path& path_;
};

template <class T>
void Read(JsonRef value, T& out, Path& path) {
    // Must precede the integral branch, because bool is an integral type too.
    if constexpr (std::is_same_v<T, bool>) {
        out = ReadBool(value, path);
    } else if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        // The number is checked against the underlying type's range, not against the named
        // enumerators.
        out = static_cast<T>(ReadInteger(value, std::numeric_limits<U>::min(),
                                         std::min<std::uint64_t>(std::numeric_limits<U>::max(), INT64_MAX), path));
    } else if constexpr (std::is_integral_v<T>) {
        // ReadInteger works in signed 64 bits, so the upper bound is capped at INT64_MAX:
        // std::uint8_t accepts 0 to 255, while std::uint64_t accepts 0 to INT64_MAX.
        out = static_cast<T>(ReadInteger(value, std::numeric_limits<T>::min(),
                                         std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX), path));
    } else if constexpr (std::is_floating_point_v<T>) {
        out = static_cast<T>(ReadNumber(value, path));
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = ReadText(value, path);
    } else if constexpr (std::is_same_v<T, JsonValue>) {
        out = value.Copy();
    } else if constexpr (IsOptional<T>::value) {
        // Reached for elements of arrays and maps and for a top-level value; FieldReader has
        // already dealt with null fields.
        if (value.IsNull()) {
            out.reset();
        } else {
            typename T::value_type inner{};
            Read(value, inner, path);
            out = std::move(inner);
        }
    } else if constexpr (IsVector<T>::value) {
        ExpectType(value, JsonRef::Type::Array, path);
        // Built aside and moved in at the end: the array replaces any default elements instead of
        // adding to them, and a bad element leaves out as it was.
        T result;
        result.reserve(value.Size());
        for (std::size_t i = 0; i < value.Size(); ++i) {
            std::size_t mark = path.Size();
            path.PushIndex(i);
            typename T::value_type element{};
            Read(value[i], element, path);
            result.push_back(std::move(element));
            path.Pop(mark);
        }
        out = std::move(result);
    } else if constexpr (IsTextMap<T>::value) {
        ExpectType(value, JsonRef::Type::Object, path);
        T result;
        value.ForEachMember([&](std::string_view key, JsonRef member) {
            std::size_t mark = path.Size();
            path.PushKey(key);
            typename T::mapped_type element{};
            Read(member, element, path);
            result.insert_or_assign(std::string(key), std::move(element));
            path.Pop(mark);
        });
        out = std::move(result);
    } else if constexpr (Record<T>) {
        ExpectType(value, JsonRef::Type::Object, path);
        FieldReader reader(value, path);
        // Unlike the containers, a record is filled in place. That lets missing fields keep their
        // values, but fields visited before a failing one are already overwritten when the error
        // is thrown.
        VisitFields(out, reader);
    } else {
        // The condition depends on T, so it fires only when this branch is chosen for a type, not
        // whenever the header is included.
        static_assert(sizeof(T) == 0, "this field type cannot be read from JSON");
    }
}

template <class T>
JsonValue Write(const T& value);

class FieldWriter {
public:
    explicit FieldWriter(JsonValue& object) : object_(object) {}
    template <class T>
    void operator()(const char* name, const T& field) {
        if constexpr (IsOptional<T>::value) {
            // An empty optional field is left out altogether; reading the text back then keeps the
            // field's default.
            if (!field) return;
        }
        object_.Set(name, Write(field));
    }

private:
    JsonValue& object_;
};

template <class T>
JsonValue Write(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return JsonValue(value);
    } else if constexpr (std::is_enum_v<T>) {
        return JsonValue(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return JsonValue(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        // float is taken before the general floating-point branch so that it keeps its short
        // decimal form.
        return FloatValue(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return JsonValue(static_cast<double>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return JsonValue(std::string_view(value));
    } else if constexpr (std::is_same_v<T, JsonValue>) {
        return value;
    } else if constexpr (IsOptional<T>::value) {
        // Inside an array or map an empty optional becomes null instead of vanishing, so the other
        // elements keep their positions.
        return value ? Write(*value) : JsonValue();
    } else if constexpr (IsVector<T>::value) {
        JsonValue array = JsonValue::Array();
        for (const auto& element : value)
            array.Push(Write(element));
        return array;
    } else if constexpr (IsTextMap<T>::value) {
        JsonValue object = JsonValue::Object();
        for (const auto& [key, element] : value)
            object.Set(key, Write(element));
        return object;
    } else if constexpr (Record<T>) {
        JsonValue object = JsonValue::Object();
        FieldWriter writer(object);
        VisitFields(value, writer);
        return object;
    } else {
        static_assert(sizeof(T) == 0, "this field type cannot be written as JSON");
    }
}

}  // namespace json_detail

// Reads a record (or any supported value) from a parsed value; fields the JSON lacks keep their values.
template <class T>
void FromJsonValue(JsonRef value, T& out) {
    json_detail::Path path;
    json_detail::Read(value, out, path);
}

// Throws JsonError for text that is not JSON or does not fit.
template <class T>
void FromJson(std::string_view text, T& out) {
    // The parsed value has to stay in a local: Ref() only points into it.
    JsonValue value = JsonValue::Parse(text);
    FromJsonValue(value.Ref(), out);
}

template <class T>
T FromJson(std::string_view text) {
    // Value-initialised, so that fields the text lacks hold the record's defaults.
    T out{};
    FromJson(text, out);
    return out;
}

template <class T>
JsonValue ToJsonValue(const T& value) {
    return json_detail::Write(value);
}

// Compact text, or pretty with indent spaces.
template <class T>
std::string ToJson(const T& value, int indent = -1) {
    return json_detail::Write(value).Dump(indent);
}

}  // namespace engine
