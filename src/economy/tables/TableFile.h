#pragma once

// Reading one of the game's content tables: a JSON file below content/tables/, mapped onto plain records by
// field name. Anything wrong with a table, unreadable text, a value of the wrong type or a broken rule, is a
// TableError whose message names the file, the key or field, and the rule.

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/JsonRecord.h"

namespace Quillon {

class TableError : public std::runtime_error {
public:
    explicit TableError(const std::string& what) : std::runtime_error(what) {}
};

class TableFile {
public:
    // Reads and parses `folder`/`name`.
    static TableFile Open(const std::filesystem::path& folder, std::string_view name);
    // A table from text, for tests and tools; `name` is what errors call it.
    static TableFile FromText(std::string_view name, std::string_view text);

    const std::string& Name() const { return name_; }
    engine::JsonRef Root() const { return json_.Ref(); }

    template <class T>
    T Read() const {
        T record{};
        try {
            engine::FromJsonValue(Root(), record);
        } catch (const engine::JsonError& error) {
            throw TableError(name_ + ": " + error.what());
        }
        return record;
    }

    // The record under one member of the root; a missing member keeps the defaults.
    template <class T>
    T Read(std::string_view member) const {
        T record{};
        auto node = Root().Find(member);
        if (!node) return record;
        try {
            engine::FromJsonValue(*node, record);
        } catch (const engine::JsonError& error) {
            throw TableError(name_ + ": " + std::string(member) + "." + error.what());
        }
        return record;
    }

    // Stops with "file: key: rule".
    [[noreturn]] void Fail(std::string_view key, std::string_view rule) const;
    void Require(bool holds, std::string_view key, std::string_view rule) const {
        if (!holds) Fail(key, rule);
    }

    // The member names of the object at `path` (field names from the root), in the file's order; empty when
    // there is no such object.
    std::vector<std::string> Keys(std::initializer_list<std::string_view> path) const;

private:
    TableFile(std::string name, engine::JsonValue json) : name_(std::move(name)), json_(std::move(json)) {}
    std::string name_;
    engine::JsonValue json_;
};

// A key that is a level or count written in decimal digits ("905"), or nothing.
std::optional<int> DecimalKey(std::string_view key);

}  // namespace Quillon
