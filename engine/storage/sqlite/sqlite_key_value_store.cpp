/*
 * Stores each setting as one row of table `kv`, with its `ValueType` number beside the value.
 * `openSettings` picks the path, `open` gets a database with the table in place, and `prepare`
 * compiles three statements that are then reused for the life of the store. Getters go through
 * `readValue` and setters through `writeValue`; `contains` shares the select statement with the
 * getters. Because the statements are shared, each use must end with a reset before the next
 * begins.
 */
#include "engine/storage/sqlite/sqlite_key_value_store.h"

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>

#include "engine/base/log.h"
#include "engine/storage/file_utils.h"

namespace lk::storage {
namespace {

constexpr const char* kTag = "Store";
constexpr const char* kSchema =
    "PRAGMA synchronous=FULL;"
    "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";

// Resets the statement whatever happens to the step that used it.
struct StatementReset {
    sqlite3_stmt* statement;
    ~StatementReset() {
        // The reset ends a read that stopped on a row, which would otherwise keep its lock on the
        // database. It leaves bindings in place, hence the separate clear.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

// The key is parameter ?1 in all three statements, which lets them share this helper.
bool bindKey(sqlite3_stmt* statement, const std::string& key) {
    return sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) ==
           SQLITE_OK;
}

// Opens `path` and makes sure the table exists; the SQLite result code of the
// first failure, SQLITE_OK with `out` set otherwise.
int openDatabase(const std::string& path, sqlite3** out) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        // Waits up to 1000 ms for a lock held by another connection before giving up as busy.
        sqlite3_busy_timeout(db, 1000);
        // SQLite reads the file lazily, so content that is not a database usually shows up here
        // and not in the open call.
        rc = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr);
    }
    // A failed open usually still yields a handle. It supplies the message, so it is closed only
    // after logging; closing null does nothing.
    if (rc != SQLITE_OK) {
        LK_LOGW(kTag, "cannot open %s: %s", path.c_str(), db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close(db);
        return rc;
    }
    *out = db;
    return SQLITE_OK;
}

// Renames a broken store file to the first free "<path>.broken[-n]".
bool moveAside(const std::string& path) {
    std::error_code error;
    std::string target = path + ".broken";
    // With "settings.sqlite.broken" already taken, the next name tried is
    // "settings.sqlite.broken-2", so earlier broken files are kept.
    for (int n = 2; std::filesystem::exists(target, error); ++n)
        target = path + ".broken-" + std::to_string(n);
    std::filesystem::rename(path, target, error);
    // A leftover journal or log under the old name could be applied to the new database created at
    // the same path.
    for (const char* sidecar : {"-journal", "-wal", "-shm"}) std::filesystem::remove(path + sidecar, error);
    // The removals above overwrite `error`, so success is judged by whether the path is now free.
    if (std::filesystem::exists(path)) {
        LK_LOGE(kTag, "cannot move the broken store %s aside", path.c_str());
        return false;
    }
    LK_LOGW(kTag, "%s is not a settings store; moved it to %s and started a new one", path.c_str(),
            target.c_str());
    return true;
}

}  // namespace

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::openSettings() {
    const std::string folder = FileUtils::instance().writablePath();
    if (folder.empty()) return nullptr;
    return open(FileUtils::joinPath(folder, "settings.sqlite"));
}

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::open(const std::string& path) {
    sqlite3* db = nullptr;
    int rc = openDatabase(path, &db);
    // The low byte is the primary code of an extended one: 267 (SQLITE_CORRUPT_VTAB) & 0xff is 11,
    // SQLITE_CORRUPT. Other failures, such as a locked file, leave the file where it is.
    if ((rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT) {
        if (moveAside(path)) rc = openDatabase(path, &db);
    }
    if (rc != SQLITE_OK) return nullptr;
    // From here the store owns `db`, so a failed `prepare` closes it through the destructor.
    std::unique_ptr<SqliteKeyValueStore> store(new SqliteKeyValueStore(db, path));
    if (!store->prepare()) return nullptr;
    return store;
}

SqliteKeyValueStore::SqliteKeyValueStore(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}

SqliteKeyValueStore::~SqliteKeyValueStore() {
    // Statements go first: `sqlite3_close` refuses to close a connection that still has
    // unfinalized ones.
    sqlite3_finalize(select_);
    sqlite3_finalize(upsert_);
    sqlite3_finalize(delete_);
    sqlite3_close(db_);
}

bool SqliteKeyValueStore::prepare() {
    // The chain stops at the first failure, so the logged message belongs to that statement. The
    // upsert replaces type and value together, which lets a key change its kind.
    bool ok =
        sqlite3_prepare_v2(db_, "SELECT type, value FROM kv WHERE key = ?1", -1, &select_, nullptr) ==
            SQLITE_OK &&
        sqlite3_prepare_v2(db_,
                           "INSERT INTO kv (key, type, value) VALUES (?1, ?2, ?3) "
                           "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                           -1, &upsert_, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db_, "DELETE FROM kv WHERE key = ?1", -1, &delete_, nullptr) == SQLITE_OK;
    if (!ok) LK_LOGE(kTag, "cannot prepare the store %s: %s", path_.c_str(), sqlite3_errmsg(db_));
    return ok;
}

// Calls `read` only on a row whose stored type matches. The integer 1 and the boolean true both
// have the value 1 but types 1 and 2, so `getBool` on the former gives the default.
template <typename T, typename Read>
T SqliteKeyValueStore::readValue(const std::string& key, ValueType type, T defaultValue, Read read) {
    StatementReset reset{select_};
    if (!bindKey(select_, key)) return defaultValue;
    int rc = sqlite3_step(select_);
    if (rc == SQLITE_ROW) {
        if (sqlite3_column_int(select_, 0) != static_cast<int>(type)) return defaultValue;
        // The result is built before `reset` is destroyed; after the reset, text pointers from the
        // row would no longer be valid.
        return read(select_);
    }
    if (rc != SQLITE_DONE) LK_LOGW(kTag, "cannot read a setting: %s", sqlite3_errmsg(db_));
    return defaultValue;
}

// `bind` fills parameter ?3 and returns a SQLite result code. With no explicit transaction open,
// the step commits by itself, so SQLITE_DONE means the row is committed.
template <typename Bind>
bool SqliteKeyValueStore::writeValue(const std::string& key, ValueType type, Bind bind) {
    StatementReset reset{upsert_};
    bool ok = bindKey(upsert_, key) && sqlite3_bind_int(upsert_, 2, static_cast<int>(type)) == SQLITE_OK &&
              bind(upsert_) == SQLITE_OK && sqlite3_step(upsert_) == SQLITE_DONE;
    if (!ok) LK_LOGE(kTag, "cannot store a setting: %s", sqlite3_errmsg(db_));
    return ok;
}

std::string SqliteKeyValueStore::getString(const std::string& key, const std::string& defaultValue) {
    return readValue<std::string>(key, ValueType::Text, defaultValue, [](sqlite3_stmt* row) {
        const unsigned char* text = sqlite3_column_text(row, 1);
        // Asked for after the text call, so the length is that of the UTF-8 form; using it keeps
        // any zero bytes inside the value.
        int length = sqlite3_column_bytes(row, 1);
        return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(length))
                    : std::string();
    });
}

int SqliteKeyValueStore::getInt(const std::string& key, int defaultValue) {
    return readValue<int>(key, ValueType::Int, defaultValue,
                          [](sqlite3_stmt* row) { return sqlite3_column_int(row, 1); });
}

bool SqliteKeyValueStore::getBool(const std::string& key, bool defaultValue) {
    return readValue<bool>(key, ValueType::Bool, defaultValue,
                           [](sqlite3_stmt* row) { return sqlite3_column_int(row, 1) != 0; });
}

float SqliteKeyValueStore::getFloat(const std::string& key, float defaultValue) {
    return readValue<float>(key, ValueType::Float, defaultValue, [](sqlite3_stmt* row) {
        return static_cast<float>(sqlite3_column_double(row, 1));
    });
}

bool SqliteKeyValueStore::setString(const std::string& key, const std::string& value) {
    return writeValue(key, ValueType::Text, [&value](sqlite3_stmt* s) {
        return sqlite3_bind_text(s, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    });
}

bool SqliteKeyValueStore::setInt(const std::string& key, int value) {
    return writeValue(key, ValueType::Int,
                      [value](sqlite3_stmt* s) { return sqlite3_bind_int(s, 3, value); });
}

bool SqliteKeyValueStore::setBool(const std::string& key, bool value) {
    return writeValue(key, ValueType::Bool,
                      [value](sqlite3_stmt* s) { return sqlite3_bind_int(s, 3, value ? 1 : 0); });
}

bool SqliteKeyValueStore::setFloat(const std::string& key, float value) {
    // The float widens to a double exactly, so a finite value comes back unchanged from
    // `getFloat`.
    return writeValue(key, ValueType::Float,
                      [value](sqlite3_stmt* s) { return sqlite3_bind_double(s, 3, value); });
}

// Looks for a row of any type; a failed step also counts as absent, without a log line.
bool SqliteKeyValueStore::contains(const std::string& key) {
    StatementReset reset{select_};
    return bindKey(select_, key) && sqlite3_step(select_) == SQLITE_ROW;
}

bool SqliteKeyValueStore::remove(const std::string& key) {
    StatementReset reset{delete_};
    bool ok = bindKey(delete_, key) && sqlite3_step(delete_) == SQLITE_DONE;
    if (!ok) LK_LOGE(kTag, "cannot remove a setting: %s", sqlite3_errmsg(db_));
    // Deleting an absent key still ends in SQLITE_DONE, so the change count tells whether a row
    // was removed.
    return ok && sqlite3_changes(db_) > 0;
}

}  // namespace lk::storage
