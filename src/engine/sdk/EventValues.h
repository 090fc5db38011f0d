#pragma once

// The two shapes in which an event's parameters reach the services: the backend's ordered list of named
// values (text, 64-bit whole number or real), and the product analytics' property object, a map from name
// to value that keeps its insertion order and where setting a name again replaces its value.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::sdk {

using ParameterValue = std::variant<std::string, std::int64_t, double>;

// One backend parameter; an empty name marks a slot that was never set.
struct Parameter {
    std::string name;
    ParameterValue value;
};
using ParameterArray = std::vector<Parameter>;

using PropertyValue = std::variant<std::string, std::int32_t, std::int64_t, double>;

class Properties {
public:
    struct Entry {
        std::string name;
        PropertyValue value;
    };

    // Replaces the value of an existing name in place, else appends.
    void Set(std::string_view name, PropertyValue value);
    const PropertyValue* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    const std::vector<Entry>& Entries() const { return entries_; }
    bool Empty() const { return entries_.empty(); }
    std::size_t Size() const { return entries_.size(); }

    // The object as compact JSON text, in insertion order.
    std::string ToJson() const;

private:
    std::vector<Entry> entries_;
};

// A JSON object of the parameters (empty slots left out), in order.
std::string ToJson(const ParameterArray& parameters);
// A value's text form: texts as they are, numbers in decimal.
std::string ToText(const PropertyValue& value);
std::string ToText(const ParameterValue& value);

}  // namespace engine::sdk
