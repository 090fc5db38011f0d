#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// A binary object-graph stream that cannot be read: malformed, truncated, too large or too deep, a reference
// to nothing, a class that the reader was not given, or members that do not fit what the caller expects.
// The message begins "unreadable".
class NrbfError : public std::runtime_error {
public:
    explicit NrbfError(std::string_view detail);
};

struct NrbfObject;
struct NrbfArray;

// The declared type of a member or of array elements, which decides how its value is written.
struct NrbfType {
    enum class Kind { Int32, String, Object, SystemClass, Class };
    Kind kind = Kind::Int32;
    std::string className;  // SystemClass and Class
    std::string library;    // Class: the library's display name

    static NrbfType Int32() { return {Kind::Int32, {}, {}}; }
    static NrbfType String() { return {Kind::String, {}, {}}; }
    static NrbfType Object() { return {Kind::Object, {}, {}}; }
    static NrbfType SystemClass(std::string name) { return {Kind::SystemClass, std::move(name), {}}; }
    static NrbfType Class(std::string name, std::string library) {
        return {Kind::Class, std::move(name), std::move(library)};
    }
    friend bool operator==(const NrbfType&, const NrbfType&) = default;
};

using NrbfNull = std::monostate;
using NrbfValue =
    std::variant<NrbfNull, std::int32_t, std::string, std::shared_ptr<NrbfObject>, std::shared_ptr<NrbfArray>>;

struct NrbfMember {
    std::string name;
    NrbfType type;
    NrbfValue value;
};

// One object of a stream: its class and its members in their order.
struct NrbfObject {
    std::string className;
    // The library's display name; empty for a system class.
    std::string library;
    // Stored in place where it is used, as a structure or enumeration value is, rather than by reference.
    bool byValue = false;
    std::vector<NrbfMember> members;

    // The member of that name, or nullptr.
    const NrbfMember* Find(std::string_view name) const;
    // Typed lookups for readers of a known shape. Each throws NrbfError naming the member when it is
    // absent or holds another kind of value.
    std::int32_t Int(std::string_view name) const;
    // A text or null.
    std::optional<std::string> Text(std::string_view name) const;
    // An object, or nullptr for null.
    std::shared_ptr<NrbfObject> Child(std::string_view name) const;
    std::shared_ptr<NrbfArray> ChildArray(std::string_view name) const;

    // The number of an enumeration member (its "value__").
    std::int32_t EnumValue(std::string_view name) const;

    NrbfObject& Add(std::string name, NrbfType type, NrbfValue value);
    // An enumeration value, held by value, with the one integer member "value__".
    static std::shared_ptr<NrbfObject> MakeEnum(std::string className, std::string library, std::int32_t value);
    // The member type of an enumeration.
    static NrbfType EnumType(std::string className, std::string library) {
        return NrbfType::Class(std::move(className), std::move(library));
    }
};

// A one-dimensional array.
struct NrbfArray {
    NrbfType elementType;
    std::vector<NrbfValue> elements;
};

// The names that streams use for the platform's own types.
struct NrbfNames {
    static constexpr std::string_view kCoreLibrary =
        "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
    // "[Type, Library]"; a core type when the library is empty.
    static std::string Argument(std::string_view type, std::string_view library = {});
    // The name without the libraries inside its generic arguments, for comparing names from any library:
    // "Dictionary`2[[System.String, mscorlib, ...],[X, Lib, ...]]" becomes "Dictionary`2[[System.String],[X]]".
    static std::string Bare(std::string_view name);
};

}  // namespace engine
