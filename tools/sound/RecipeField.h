#pragma once

// A value inside a recipe together with the key that leads to it, so that every rule a recipe breaks can be
// reported with the file, the key and the rule.

#include <nlohmann/json_fwd.hpp>

#include <initializer_list>
#include <string>

namespace tools::sound {

class Field {
public:
    Field(const std::string& file, std::string key, const nlohmann::json& value);

    const nlohmann::json& Raw() const { return *value_; }
    const std::string& Key() const { return key_; }

    bool Has(const std::string& name) const;
    // The member NAME of an object; a missing one is an error.
    Field At(const std::string& name) const;
    Field Item(size_t index) const;

    double Number(double low, double high) const;
    int Integer(int low, int high) const;
    std::string Text() const;
    // Catches misspelt keys, which would otherwise be silently ignored.
    void AllowOnly(std::initializer_list<const char*> names) const;

    [[noreturn]] void Fail(const std::string& rule) const;

private:
    const std::string* file_;
    std::string key_;
    const nlohmann::json* value_;
};

}  // namespace tools::sound
