// The key-value store in one SQLite file. Every set is its own committed
// transaction with full sync, so it is durable when it returns. Keys and
// values only ever reach SQLite as bound parameters. A file that is not a
// database is renamed aside (".broken", ".broken-2", ...) with a log line and
// a fresh store is started in its place. Main thread only.
#pragma once

#include <memory>
#include <optional>

#include "engine/storage/key_value_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace lk::storage {

class SqliteKeyValueStore : public KeyValueStore {
public:
    // nullptr (with a log line) when no store can be opened at `path`.
    static std::unique_ptr<SqliteKeyValueStore> open(const std::string& path);
    // The game's settings file, "settings.sqlite" in the file service's
    // writable directory; nullptr when none is set or it does not open.
    static std::unique_ptr<SqliteKeyValueStore> openSettings();
    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    std::string getString(const std::string& key, const std::string& defaultValue) override;
    int getInt(const std::string& key, int defaultValue) override;
    bool getBool(const std::string& key, bool defaultValue) override;
    float getFloat(const std::string& key, float defaultValue) override;

    bool setString(const std::string& key, const std::string& value) override;
    bool setInt(const std::string& key, int value) override;
    bool setBool(const std::string& key, bool value) override;
    bool setFloat(const std::string& key, float value) override;

    bool contains(const std::string& key) override;
    bool remove(const std::string& key) override;

    const std::string& path() const { return path_; }

private:
    SqliteKeyValueStore(sqlite3* db, std::string path);
    bool prepare();
    // Runs the select for `key` and hands the row to `read` when its type matches.
    template <typename T, typename Read>
    T readValue(const std::string& key, ValueType type, T defaultValue, Read read);
    template <typename Bind>
    bool writeValue(const std::string& key, ValueType type, Bind bind);

    sqlite3* db_ = nullptr;
    std::string path_;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
};

}  // namespace lk::storage
