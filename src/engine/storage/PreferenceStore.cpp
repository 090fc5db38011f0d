/*
 * Keeps preferences in memory and mirrors them in an SQLite table. Opening loads the table into
 * values_, which answers the getters; a change goes both there and into pending_, and Save replays
 * the pending changes in one transaction. Database reports trouble as a DatabaseFailure, whose
 * damaged flag decides the outcome: damage sets the file aside and begins a new one, anything else
 * reaches the caller as a PreferenceError and leaves the file in place.
 */
#include "engine/storage/PreferenceStore.h"

#include <sqlite3.h>

#include <fmt/format.h>
#include <cstring>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace engine {
namespace {

// Does not own the store: MakeShared sets it and the store's destructor clears it.
PreferenceStore* shared = nullptr;

// These numbers are stored in the file and must match the order of the types in Value, because Put
// writes the variant's index and Load compares it with these. Reordering either one would make
// saved values unreadable.
enum Kind { kInt = 0, kFloat = 1, kText = 2 };

// A failure of the database; damaged says whether its content cannot be trusted.
struct DatabaseFailure {
    std::string message;
    bool damaged;
};

// Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779, and 779 &
// 0xff is 11, SQLITE_CORRUPT. Without the mask such codes would not count as damage.
bool IsDamage(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

}  // namespace

// Owns the connection and the statements prepared on it. The store destroys it before moving the
// file, so that the file is closed by then.
class PreferenceStore::Database {
public:
    explicit Database(const std::filesystem::path& file) {
        try {
            int code = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
            if (code != SQLITE_OK) Fail(code);
            sqlite3_extended_result_codes(db_, 1);
            // A kill cannot tear a WAL database; NORMAL syncs at checkpoints, so a commit costs no fsync.
            Exec("PRAGMA journal_mode=WAL");
            Exec("PRAGMA synchronous=NORMAL");
            // Must come before the CREATE below, which would silently accept an existing table
            // with other columns.
            Check();
            Exec(
                "CREATE TABLE IF NOT EXISTS preferences "
                "(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
        } catch (...) {
            // The destructor does not run when a constructor throws, so the connection is closed
            // here. SQLite can hand out a connection even when opening fails, and closing a null
            // one does nothing.
            sqlite3_close_v2(db_);
            throw;
        }
    }

    ~Database() {
        for (sqlite3_stmt* statement : {put_, remove_, clear_})
            sqlite3_finalize(statement);
        sqlite3_close_v2(db_);
    }

    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Each row must hold a value that fits its kind; one that does not counts as damage, and the
    // caller then drops the rows already read. The value column has no declared type, so SQLite
    // keeps each value in the form in which it was bound.
    void Load(std::map<std::string, Value, std::less<>>& values) {
        sqlite3_stmt* statement = Prepare("SELECT key, kind, value FROM preferences");
        int code;
        while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
            const char* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            int kind = sqlite3_column_int(statement, 1);
            int type = sqlite3_column_type(statement, 2);
            if (!key) continue;
            if (kind == kInt && type == SQLITE_INTEGER) {
                values[key] = static_cast<int>(sqlite3_column_int64(statement, 2));
            } else if (kind == kFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
                values[key] = static_cast<float>(sqlite3_column_double(statement, 2));
            } else if (kind == kText && type == SQLITE_TEXT) {
                const char* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 2));
                // Taking the length from SQLite keeps zero bytes inside a text, where a plain C
                // string would end at the first.
                values[key] = std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, 2)));
            } else {
                sqlite3_finalize(statement);
                throw DatabaseFailure{fmt::format("the key \"{}\" holds a value of no known kind", key), true};
            }
        }
        sqlite3_finalize(statement);
        // The loop also ends on an error, so only SQLITE_DONE means that every row was read.
        if (code != SQLITE_DONE) Fail(code);
    }

    // Takes the write lock at once, so a database locked by another writer fails here and not
    // halfway through the changes.
    void Begin() { Exec("BEGIN IMMEDIATE"); }
    void Commit() { Exec("COMMIT"); }
    // The result is ignored because this runs while another failure is being passed on, and SQLite
    // may already have rolled back by itself.
    void Rollback() { sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr); }

    void Clear() { Run(Statement(clear_, "DELETE FROM preferences")); }

    // Removing a key that has no row succeeds and changes nothing.
    void Remove(std::string_view key) {
        sqlite3_stmt* statement = Statement(remove_, "DELETE FROM preferences WHERE key = ?1");
        // The length is passed because a string_view need not end in a zero byte; SQLITE_TRANSIENT
        // makes SQLite take its own copy.
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        Run(statement);
    }

    void Put(std::string_view key, const Value& value) {
        sqlite3_stmt* statement =
            Statement(put_, "INSERT OR REPLACE INTO preferences (key, kind, value) VALUES (?1, ?2, ?3)");
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(statement, 2, static_cast<int>(value.index()));
        if (const int* number = std::get_if<int>(&value)) {
            sqlite3_bind_int64(statement, 3, *number);
        } else if (const float* real = std::get_if<float>(&value)) {
            // A float widens to double exactly, so the cast in Load gives back the same float.
            sqlite3_bind_double(statement, 3, *real);
        } else {
            const std::string& text = std::get<std::string>(value);
            sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        }
        Run(statement);
    }

private:
    // Reads the message from the connection, so it must be called while that is still open and
    // before another call on it replaces the error.
    [[noreturn]] void Fail(int code) {
        std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        // "disk I/O error" alone does not tell a full disk from a broken one; the system's reason does.
        if (int system = db_ ? sqlite3_system_errno(db_) : 0; system != 0 && (code & 0xff) == SQLITE_IOERR)
            message += fmt::format(" ({})", std::strerror(system));
        throw DatabaseFailure{message, IsDamage(code)};
    }

    void Exec(const char* sql) {
        int code = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) Fail(code);
    }

    // Asks SQLite to check the file, then looks at the table's definition. Both pass for a new,
    // empty file: the check answers "ok" and the second query finds no row.
    void Check() {
        sqlite3_stmt* statement = Prepare("PRAGMA quick_check");
        int code = sqlite3_step(statement);
        std::string result;
        if (code == SQLITE_ROW) result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
        if (code != SQLITE_ROW) Fail(code);
        if (result != "ok") throw DatabaseFailure{result, true};

        // A table of the same name with other columns is not ours to read.
        statement = Prepare("SELECT sql FROM sqlite_schema WHERE name = 'preferences'");
        code = sqlite3_step(statement);
        // Compares against the stored text of the CREATE statement, so rewording the kind column
        // there would make new stores look foreign the next time they are opened.
        bool foreign =
            code == SQLITE_ROW &&
            std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))).find("kind INTEGER") ==
                std::string_view::npos;
        sqlite3_finalize(statement);
        if (code != SQLITE_ROW && code != SQLITE_DONE) Fail(code);
        if (foreign) throw DatabaseFailure{"the preferences table has other columns", true};
    }

    // The caller must finalize the result, unless it is kept in one of the cached members that the
    // destructor finalizes.
    sqlite3_stmt* Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        int code = sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr);
        if (code != SQLITE_OK) Fail(code);
        return statement;
    }

    // Prepares on first use and fills the member passed in, so each member must always be paired
    // with the same SQL.
    sqlite3_stmt* Statement(sqlite3_stmt*& cached, const char* sql) {
        if (!cached) cached = Prepare(sql);
        return cached;
    }

    void Run(sqlite3_stmt* statement) {
        int code = sqlite3_step(statement);
        // Done before the result is judged, so that the statement is ready for new bindings even
        // after a failure; SQLite refuses to bind to one that has been stepped but not reset.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        if (code != SQLITE_DONE) Fail(code);
    }

    sqlite3* db_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* clear_ = nullptr;
};

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) {
    OpenOrReset();
}

PreferenceStore::~PreferenceStore() {
    // Another store may have been made shared since, and that one must stay. Changes not yet saved
    // are not written here.
    if (shared == this) shared = nullptr;
}

void PreferenceStore::OpenOrReset() {
    try {
        db_ = std::make_unique<Database>(file_);
        db_->Load(values_);
    } catch (const DatabaseFailure& failure) {
        db_.reset();
        // Load may have failed partway, and its first rows must not pass for the whole store.
        values_.clear();
        if (!failure.damaged) {
            throw PreferenceError(
                fmt::format("The preferences in {} cannot be opened: {}", file_.string(), failure.message));
        }
        Reset(failure.message);
    }
}

// Leaves values_ alone, since Save refills the new file from it. If this throws, db_ stays null.
void PreferenceStore::Reset(std::string_view reason) {
    // Closes the file before it is renamed.
    db_.reset();
    std::filesystem::path damaged;
    try {
        damaged = AtomicFile::SetAside(file_);
        // The journal files belong to the damaged copy, not to the new store.
        for (std::string_view suffix : {"-wal", "-shm"}) {
            std::filesystem::path journal = file_;
            journal += suffix;
            std::filesystem::path kept = damaged;
            kept += suffix;
            std::error_code ignored;
            // Either journal may be absent, so a failed rename is no error. The names keep
            // matching the set-aside file because SQLite finds a journal by the database's name
            // plus the suffix.
            std::filesystem::rename(journal, kept, ignored);
        }
    } catch (const FileError& error) {
        throw PreferenceError(fmt::format("The preferences in {} are damaged ({}) and cannot be set aside: {}",
                                          file_.string(), reason, error.what()));
    }
    Log::Report(fmt::format("The preferences in {} were damaged ({}); kept them as {} and began new ones",
                            file_.string(), reason, damaged.filename().string()));
    // Also set when the damage is found during Save, not only on opening.
    wasReset_ = true;
    try {
        db_ = std::make_unique<Database>(file_);
    } catch (const DatabaseFailure& failure) {
        db_.reset();
        throw PreferenceError(
            fmt::format("The preferences in {} cannot be begun anew: {}", file_.string(), failure.message));
    }
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    auto found = values_.find(key);
    const int* value = found == values_.end() ? nullptr : std::get_if<int>(&found->second);
    return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    auto found = values_.find(key);
    const float* value = found == values_.end() ? nullptr : std::get_if<float>(&found->second);
    return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto found = values_.find(key);
    const std::string* value = found == values_.end() ? nullptr : std::get_if<std::string>(&found->second);
    return value ? *value : std::string(defaultValue);
}

// The value is visible to getters at once. A second change to the same key replaces the first in
// pending_, so Save writes just the last one.
void PreferenceStore::SetInt(std::string_view key, int value) {
    values_.insert_or_assign(std::string(key), value);
    pending_.insert_or_assign(std::string(key), Value(value));
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    values_.insert_or_assign(std::string(key), value);
    pending_.insert_or_assign(std::string(key), Value(value));
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
    pending_.insert_or_assign(std::string(key), Value(std::string(value)));
}

void PreferenceStore::DeleteKey(std::string_view key) {
    auto found = values_.find(key);
    if (found != values_.end()) values_.erase(found);
    // Recorded even for a key that memory does not hold; the delete then matches no row, but the
    // store still counts as changed.
    pending_.insert_or_assign(std::string(key), std::nullopt);
}

void PreferenceStore::DeleteAll() {
    values_.clear();
    // Earlier changes are made pointless by the clearing. Save clears first and then applies
    // pending_, so a key set after this call survives.
    pending_.clear();
    clearPending_ = true;
}

void PreferenceStore::Save() {
    if (!HasUnsavedChanges()) return;
    // Runs at most twice: damage on the first attempt leads to a reset and a retry, and any
    // failure on the second is thrown.
    for (int attempt = 0;; ++attempt) {
        try {
            // The case after a reset that failed.
            if (!db_) throw DatabaseFailure{"it is not open", false};
            // Kept outside the inner try, since there is nothing to roll back if the transaction
            // never began.
            db_->Begin();
            try {
                if (clearPending_) db_->Clear();
                for (const auto& [key, value] : pending_) {
                    if (value) {
                        db_->Put(key, *value);
                    } else {
                        db_->Remove(key);
                    }
                }
                db_->Commit();
            } catch (...) {
                db_->Rollback();
                throw;
            }
            // Forgotten only after the commit, so a failed save leaves every change pending.
            pending_.clear();
            clearPending_ = false;
            return;
        } catch (const DatabaseFailure& failure) {
            if (!failure.damaged || attempt > 0) {
                throw PreferenceError(
                    fmt::format("The preferences in {} cannot be saved: {}", file_.string(), failure.message));
            }
            // The file went bad under us: what memory holds is the whole truth, so a new store gets all of it.
            Reset(failure.message);
            pending_.clear();
            for (const auto& [key, value] : values_)
                pending_.emplace(key, value);
            // Keeps the store marked as unsaved even when values_ is empty, in case the retry
            // fails too.
            clearPending_ = true;
        }
    }
}

PreferenceStore& PreferenceStore::Shared() {
    if (!shared) throw std::logic_error("no preference store has been opened");
    return *shared;
}

bool PreferenceStore::HasShared() {
    return shared != nullptr;
}

void PreferenceStore::MakeShared() {
    // Replaces whichever store was shared before, without destroying it.
    shared = this;
}

}  // namespace engine
