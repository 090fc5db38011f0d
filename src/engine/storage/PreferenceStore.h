#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The store could not be opened or saved. The message names the file.
class PreferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The saved preferences: a persistent map from text key to an int, a float or a text. Changes are held until
// Save(), which commits them in one transaction; a commit is cheap (SQLite in WAL mode), so callers may save
// after every setter. A crash cannot tear the store: after a kill it holds the last save.
// Reads come from memory. A store that cannot be read is kept as NAME.damaged and a new one begun.
class PreferenceStore {
public:
    // Opens or creates the store file. Throws PreferenceError when no store can be used there at all.
    explicit PreferenceStore(std::filesystem::path file);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    static constexpr std::string_view kFileName = "preferences.db";

    bool HasKey(std::string_view key) const;
    // A key that is absent, or holds a value of another kind, gives the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    // Each setter replaces the key's value, whatever kind it held.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every change since the last save. Throws PreferenceError; the changes then stay pending, so the
    // next save retries them.
    void Save();
    bool HasUnsavedChanges() const { return !pending_.empty() || clearPending_; }

    // Whether opening found a damaged store and set it aside.
    bool WasReset() const { return wasReset_; }
    const std::filesystem::path& File() const { return file_; }

    // The program's store; tests may share one of their own. Throws std::logic_error when none is shared.
    static PreferenceStore& Shared();
    static bool HasShared();
    // Makes this the shared store until it is destroyed.
    void MakeShared();

private:
    using Value = std::variant<int, float, std::string>;
    class Database;

    void OpenOrReset();
    void Reset(std::string_view reason);

    std::filesystem::path file_;
    std::unique_ptr<Database> db_;
    std::map<std::string, Value, std::less<>> values_;
    // Keys changed since the last save; an absent value means deleted.
    std::map<std::string, std::optional<Value>, std::less<>> pending_;
    bool clearPending_ = false;
    bool wasReset_ = false;
};

}  // namespace engine
