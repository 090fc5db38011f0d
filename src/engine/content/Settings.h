#pragma once

// The game's settings: every key, token, address and switch the game or its services read, from
// content/settings.json with any number of JSON files laid over it in order. A file laid over may only
// change settings that the base file has, with a value of the same kind, so a typing slip in a key or a
// quoted number is caught when the game starts, with the file and the field named in one line.
// Settings are read by dotted path ("security.KEY"). The program loads them once and shares them.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A settings file that cannot be used; the message is one line naming the file and, where it is one
// field, that field.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Settings {
public:
    // The base file, then each overlay in order. Throws SettingsError.
    static Settings Load(const std::filesystem::path& base, const std::vector<std::filesystem::path>& overlays = {});
    // From JSON text; `name` stands for the file in messages. Throws SettingsError.
    static Settings FromText(std::string_view json, std::string_view name = "settings");
    // Lays `json` over these settings under the same rules as an overlay file.
    void Overlay(std::string_view json, std::string_view name);

    Settings();
    Settings(Settings&&) noexcept;
    Settings& operator=(Settings&&) noexcept;
    Settings(const Settings& other);
    Settings& operator=(const Settings& other);
    ~Settings();

    bool Has(std::string_view path) const;
    // The value at the path. Throws SettingsError naming the field when it is missing or of another kind.
    std::string String(std::string_view path) const;
    std::int64_t Int(std::string_view path) const;
    double Number(std::string_view path) const;
    bool Bool(std::string_view path) const;
    // The same, with a fallback for a setting that is missing; one of another kind still throws.
    std::string String(std::string_view path, std::string_view fallback) const;
    std::int64_t Int(std::string_view path, std::int64_t fallback) const;
    double Number(std::string_view path, double fallback) const;
    bool Bool(std::string_view path, bool fallback) const;
    // The texts of an array of texts; empty when missing.
    std::vector<std::string> Strings(std::string_view path) const;
    // The names below an object, in file order; empty when missing.
    std::vector<std::string> Keys(std::string_view path) const;
    // The value at the path as JSON text, for records that read themselves; nothing when missing.
    std::optional<std::string> Json(std::string_view path) const;

    // The settings the program runs with; tests may share their own.
    static const Settings& Shared();
    static bool HasShared();
    static void Share(Settings settings);
    static void ClearShared();

private:
    struct Tree;
    std::unique_ptr<Tree> tree_;
};

}  // namespace engine
