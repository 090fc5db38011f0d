/*
 * Turns table text into a parsed JSON value that carries its display name, so that the errors
 * thrown here start with that name. Open reads the file and hands its text to FromText, which both
 * ways in share; Keys and DecimalKey then serve tables whose member names are themselves data.
 */
#include "economy/tables/TableFile.h"

#include <fstream>
#include <sstream>

#include "engine/storage/Numbers.h"

namespace Quillon {

TableFile TableFile::Open(const std::filesystem::path& folder, std::string_view name) {
    std::string shown = "tables/" + std::string(name);
    std::ifstream in(folder / std::string(name), std::ios::binary);
    if (!in) throw TableError(shown + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return FromText(shown, text.str());
}

TableFile TableFile::FromText(std::string_view name, std::string_view text) {
    try {
        return TableFile(std::string(name), engine::JsonValue::Parse(text));
    } catch (const engine::JsonError& error) {
        throw TableError(std::string(name) + ": " + error.what());
    }
}

void TableFile::Fail(std::string_view key, std::string_view rule) const {
    throw TableError(name_ + ": " + std::string(key) + ": " + std::string(rule));
}

std::vector<std::string> TableFile::Keys(std::initializer_list<std::string_view> path) const {
    std::optional<engine::JsonRef> node = Root();
    for (auto field : path) {
        if (!node || node->GetType() != engine::JsonRef::Type::Object) return {};
        node = node->Find(field);
    }
    std::vector<std::string> keys;
    if (!node || node->GetType() != engine::JsonRef::Type::Object) return keys;
    node->ForEachMember([&](std::string_view key, engine::JsonRef) { keys.emplace_back(key); });
    return keys;
}

std::optional<int> DecimalKey(std::string_view key) {
    // Nine digits at most keeps the value at 999999999 or below, inside a 32-bit int.
    if (key.empty() || key.size() > 9) return std::nullopt;
    for (char c : key)
        if (c < '0' || c > '9') return std::nullopt;
    // One spelling per number: "0" and "905" pass, "05" does not, so two different keys cannot
    // mean the same number.
    if (key.size() > 1 && key[0] == '0') return std::nullopt;
    return engine::Numbers::ParseInt(key);
}

}  // namespace Quillon
