/*
 * Gives access to the members of stream objects by name and handles the spelling of type names.
 * The typed accessors all go through Value, which finds the member or throws, and then check which
 * kind of value it holds, with Wrong reporting a mismatch. Add and MakeEnum build objects in the
 * other direction.
 */
#include "engine/storage/NrbfObject.h"

#include <fmt/format.h>

namespace engine {

NrbfError::NrbfError(std::string_view detail) : std::runtime_error(fmt::format("unreadable: {}", detail)) {}

// The first member of that name wins. The pointer goes into the members vector, so a later Add can
// invalidate it.
const NrbfMember* NrbfObject::Find(std::string_view name) const {
    for (const NrbfMember& member : members) {
        if (member.name == name) return &member;
    }
    return nullptr;
}

namespace {

// Only an absent member is an error here; a null is returned as it is, for the caller to accept or
// refuse.
const NrbfValue& Value(const NrbfObject& object, std::string_view name) {
    const NrbfMember* member = object.Find(name);
    if (!member) throw NrbfError(fmt::format("{} has no member {}", object.className, name));
    return member->value;
}

// Never returns, which is why callers can use their pointer right after the check.
[[noreturn]] void Wrong(const NrbfObject& object, std::string_view name, std::string_view expected) {
    throw NrbfError(fmt::format("the member {} of {} is not {}", name, object.className, expected));
}

}  // namespace

std::int32_t NrbfObject::Int(std::string_view name) const {
    const auto* number = std::get_if<std::int32_t>(&Value(*this, name));
    if (!number) Wrong(*this, name, "an integer");
    return *number;
}

std::optional<std::string> NrbfObject::Text(std::string_view name) const {
    const NrbfValue& value = Value(*this, name);
    if (std::holds_alternative<NrbfNull>(value)) return std::nullopt;
    const auto* text = std::get_if<std::string>(&value);
    if (!text) Wrong(*this, name, "a text");
    return *text;
}

std::shared_ptr<NrbfObject> NrbfObject::Child(std::string_view name) const {
    const NrbfValue& value = Value(*this, name);
    if (std::holds_alternative<NrbfNull>(value)) return nullptr;
    const auto* child = std::get_if<std::shared_ptr<NrbfObject>>(&value);
    if (!child) Wrong(*this, name, "an object");
    return *child;
}

std::shared_ptr<NrbfArray> NrbfObject::ChildArray(std::string_view name) const {
    const NrbfValue& value = Value(*this, name);
    if (std::holds_alternative<NrbfNull>(value)) return nullptr;
    const auto* child = std::get_if<std::shared_ptr<NrbfArray>>(&value);
    if (!child) Wrong(*this, name, "an array");
    return *child;
}

std::int32_t NrbfObject::EnumValue(std::string_view name) const {
    std::shared_ptr<NrbfObject> child = Child(name);
    if (!child) Wrong(*this, name, "an enumeration value");
    // An enumeration value is an object of its own, so its number lies one level further down.
    return child->Int("value__");
}

// The order of calls becomes the order of the members. Returning the object lets calls be chained.
NrbfObject& NrbfObject::Add(std::string name, NrbfType type, NrbfValue value) {
    members.push_back({std::move(name), std::move(type), std::move(value)});
    return *this;
}

std::shared_ptr<NrbfObject> NrbfObject::MakeEnum(std::string className, std::string library, std::int32_t value) {
    auto object = std::make_shared<NrbfObject>();
    object->className = std::move(className);
    object->library = std::move(library);
    object->byValue = true;
    object->Add("value__", NrbfType::Int32(), value);
    return object;
}

std::string NrbfNames::Argument(std::string_view type, std::string_view library) {
    return fmt::format("[{}, {}]", type, library.empty() ? kCoreLibrary : library);
}

// Generic arguments open brackets in twos, one for the list and one for each argument. A comma at
// an even depth therefore starts a library, while one at depth 1 separates arguments and is kept:
// "D[[S, m],[X, n]]" becomes "D[[S],[X]]". A nested list works the same way at depth 4.
std::string NrbfNames::Bare(std::string_view name) {
    std::string bare;
    bare.reserve(name.size());
    int depth = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c == ',' && depth >= 2 && depth % 2 == 0) {
            // A library qualification: skip to the bracket that closes this argument.
            int level = depth;
            // Stops one character before the closing bracket, so that the outer loop still sees
            // it, copies it and lowers the depth.
            while (i + 1 < name.size() && !(name[i + 1] == ']' && level == depth)) {
                ++i;
                if (name[i] == '[') ++level;
                if (name[i] == ']') --level;
            }
            continue;
        }
        if (c == '[') ++depth;
        if (c == ']') --depth;
        bare += c;
    }
    return bare;
}

}  // namespace engine
