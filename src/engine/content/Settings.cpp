/*
 * Holds a JSON object of settings and answers typed questions about it by dotted path. The text
 * goes through ParseText, and overlays are merged onto the base, which alone decides which fields
 * exist and what kind each has. The getters find their value through Lookup and copy it out,
 * throwing SettingsError when it has the wrong kind. One instance can also be shared across the
 * program behind a mutex.
 */
#include "engine/content/Settings.h"

#include <fmt/format.h>

#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {

using json = nlohmann::ordered_json;

// The JSON type is ordered, so fields keep the order of the text they came from, and Keys lists
// them in that order.
struct Settings::Tree {
    json root = json::object();
};

namespace {

const char* KindName(const json& value) {
    if (value.is_boolean()) return "true or false";
    if (value.is_number()) return "a number";
    if (value.is_string()) return "a text";
    if (value.is_array()) return "a list";
    if (value.is_object()) return "an object";
    return "null";
}

// The library has separate types for signed, unsigned and floating numbers; they count as one kind
// here, so an overlay may put 2.5 where the base has 2. Int then refuses that field, while Number
// reads it.
bool SameKind(const json& a, const json& b) {
    if (a.is_number() && b.is_number()) return true;
    return a.type() == b.type();
}

// Only an object is accepted at the top, which Merge and Keys rely on.
json ParseText(std::string_view text, std::string_view name) {
    try {
        json parsed = json::parse(text);
        if (!parsed.is_object()) throw SettingsError(fmt::format("settings {}: not a JSON object", name));
        return parsed;
    } catch (const json::parse_error& error) {
        // The library's message carries the line and column.
        std::string what = error.what();
        // Drops the library's bracketed prefix. The search text has a space, so it skips the
        // "parse_error" inside that prefix and stops at the readable "parse error at line ...".
        if (auto at = what.find("parse error"); at != std::string::npos) what = what.substr(at);
        throw SettingsError(fmt::format("settings {}: not JSON: {}", name, what));
    }
}

// Lays `over` onto `base` field by field; every field must exist in the base with the same kind.
void Merge(json& base, const json& over, const std::string& prefix, std::string_view name) {
    // Objects are merged recursively, while lists and plain values are replaced whole: a base list
    // of three under an overlay list of one ends with one entry. The prefix only builds the full
    // dotted name for messages. An error part-way leaves the base half merged, so callers pass a
    // copy.
    for (auto it = over.begin(); it != over.end(); ++it) {
        std::string field = prefix.empty() ? it.key() : prefix + "." + it.key();
        auto found = base.find(it.key());
        if (found == base.end()) throw SettingsError(fmt::format("settings {}: unknown field {}", name, field));
        if (!SameKind(*found, *it))
            throw SettingsError(fmt::format("settings {}: field {} must be {}", name, field, KindName(*found)));
        if (found->is_object())
            Merge(*found, *it, field, name);
        else
            *found = *it;
    }
}

// Walks one part per round: "servers.GatewayServer.0" goes through two objects and then takes the
// first entry of a list. An empty path answers the root, and going on below a plain value answers
// null. The pointer leads into the tree and is good only until the tree changes. A field whose own
// name contains a dot cannot be reached.
const json* Lookup(const json& root, std::string_view path) {
    const json* node = &root;
    while (!path.empty()) {
        auto dot = path.find('.');
        std::string part(path.substr(0, dot));
        if (node->is_array()) {
            // A list's entries by index: "servers.GatewayServer.0".
            if (part.empty() || part.find_first_not_of("0123456789") != std::string::npos || part.size() > 9)
                return nullptr;
            // The nine-digit limit above keeps the number at 999999999 or less, so stoul cannot go
            // out of range.
            std::size_t index = std::stoul(part);
            if (index >= node->size()) return nullptr;
            node = &(*node)[index];
        } else if (node->is_object()) {
            auto found = node->find(part);
            if (found == node->end()) return nullptr;
            node = &*found;
        } else {
            return nullptr;
        }
        path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    }
    return node;
}

std::mutex sharedMutex;
std::unique_ptr<Settings> shared;

}  // namespace

Settings::Settings() : tree_(std::make_unique<Tree>()) {}
// A moved-from object has given its tree away; it may be assigned to or destroyed, but not read or
// copied from.
Settings::Settings(Settings&&) noexcept = default;
Settings& Settings::operator=(Settings&&) noexcept = default;
// Copies the whole tree, so a later Overlay on one object does not show in the other.
Settings::Settings(const Settings& other) : tree_(std::make_unique<Tree>(*other.tree_)) {}
Settings& Settings::operator=(const Settings& other) {
    if (this != &other) tree_ = std::make_unique<Tree>(*other.tree_);
    return *this;
}
Settings::~Settings() = default;

Settings Settings::FromText(std::string_view text, std::string_view name) {
    Settings settings;
    settings.tree_->root = ParseText(text, name);
    return settings;
}

// Merges into a copy and swaps it in at the end, so an overlay that is refused leaves the settings
// as they were.
void Settings::Overlay(std::string_view text, std::string_view name) {
    json over = ParseText(text, name);
    json merged = tree_->root;
    Merge(merged, over, "", name);
    tree_->root = std::move(merged);
}

namespace {
// An empty file reads as empty text, which ParseText then refuses as not JSON.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SettingsError(fmt::format("settings {}: cannot be read", path.string()));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

// Overlays apply in the order given, so the last one to name a field wins. Any file that cannot be
// read or merged ends the load with an exception.
Settings Settings::Load(const std::filesystem::path& base, const std::vector<std::filesystem::path>& overlays) {
    Settings settings = FromText(ReadFile(base), base.string());
    for (const auto& overlay : overlays)
        settings.Overlay(ReadFile(overlay), overlay.string());
    return settings;
}

bool Settings::Has(std::string_view path) const {
    return Lookup(tree_->root, path) != nullptr;
}

namespace {
[[noreturn]] void Missing(std::string_view path) {
    throw SettingsError(fmt::format("settings: no field {}", path));
}
[[noreturn]] void WrongKind(std::string_view path, const char* kind) {
    throw SettingsError(fmt::format("settings: field {} must be {}", path, kind));
}
}  // namespace

std::string Settings::String(std::string_view path) const {
    const json* value = Lookup(tree_->root, path);
    if (!value) Missing(path);
    if (!value->is_string()) WrongKind(path, "a text");
    return value->get<std::string>();
}

// Accepts only numbers stored as integers: 3 passes, 3.0 is refused.
std::int64_t Settings::Int(std::string_view path) const {
    const json* value = Lookup(tree_->root, path);
    if (!value) Missing(path);
    if (!value->is_number_integer()) WrongKind(path, "a whole number");
    return value->get<std::int64_t>();
}

double Settings::Number(std::string_view path) const {
    const json* value = Lookup(tree_->root, path);
    if (!value) Missing(path);
    if (!value->is_number()) WrongKind(path, "a number");
    return value->get<double>();
}

bool Settings::Bool(std::string_view path) const {
    const json* value = Lookup(tree_->root, path);
    if (!value) Missing(path);
    if (!value->is_boolean()) WrongKind(path, "true or false");
    return value->get<bool>();
}

// The fallback covers only an absent field. One that is present with the wrong kind, null
// included, still throws; the three overloads below behave the same way.
std::string Settings::String(std::string_view path, std::string_view fallback) const {
    return Has(path) ? String(path) : std::string(fallback);
}
std::int64_t Settings::Int(std::string_view path, std::int64_t fallback) const {
    return Has(path) ? Int(path) : fallback;
}
double Settings::Number(std::string_view path, double fallback) const {
    return Has(path) ? Number(path) : fallback;
}
bool Settings::Bool(std::string_view path, bool fallback) const {
    return Has(path) ? Bool(path) : fallback;
}

// An absent list counts as empty, but a single entry that is not a text makes the whole call
// throw.
std::vector<std::string> Settings::Strings(std::string_view path) const {
    std::vector<std::string> texts;
    const json* value = Lookup(tree_->root, path);
    if (!value) return texts;
    if (!value->is_array()) WrongKind(path, "a list of texts");
    for (const auto& item : *value) {
        if (!item.is_string()) WrongKind(path, "a list of texts");
        texts.push_back(item.get<std::string>());
    }
    return texts;
}

// The empty path means the top level. Anything that is absent or not an object gives no keys
// rather than an error.
std::vector<std::string> Settings::Keys(std::string_view path) const {
    std::vector<std::string> keys;
    const json* value = path.empty() ? &tree_->root : Lookup(tree_->root, path);
    if (!value || !value->is_object()) return keys;
    for (auto it = value->begin(); it != value->end(); ++it)
        keys.push_back(it.key());
    return keys;
}

// The value comes back as compact JSON, so a text keeps its quotes, and a field holding null gives
// the text null rather than nothing.
std::optional<std::string> Settings::Json(std::string_view path) const {
    const json* value = Lookup(tree_->root, path);
    if (!value) return std::nullopt;
    return value->dump();
}

// The lock covers the pointer, not later reads through the reference. Share and ClearShared
// destroy the object it refers to, so the reference must not be kept across either call.
const Settings& Settings::Shared() {
    std::lock_guard lock(sharedMutex);
    if (!shared) throw std::logic_error("no settings are shared");
    return *shared;
}

bool Settings::HasShared() {
    std::lock_guard lock(sharedMutex);
    return shared != nullptr;
}

// Takes its own copy by value and moves it in; the settings shared before, if any, are destroyed.
void Settings::Share(Settings settings) {
    std::lock_guard lock(sharedMutex);
    shared = std::make_unique<Settings>(std::move(settings));
}

void Settings::ClearShared() {
    std::lock_guard lock(sharedMutex);
    shared.reset();
}

}  // namespace engine
