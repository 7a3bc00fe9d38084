// The persistent key-value store: typed values (text, int, bool, float) under
// text keys. Each get takes the default returned when the key is absent or
// holds a value of another type. A set is durable when it returns.
// `keyValueStore()` is the process-wide store the game uses: by default the
// one the host's store backend makes (engine/storage/sqlite: the file
// "settings.sqlite" in the writable directory, opened on first use, so the
// host sets the writable directory first), or an in-memory store with a log
// line when there is no backend or it opens nothing. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace lk::storage {

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual std::string getString(const std::string& key, const std::string& defaultValue) = 0;
    virtual int getInt(const std::string& key, int defaultValue) = 0;
    virtual bool getBool(const std::string& key, bool defaultValue) = 0;
    virtual float getFloat(const std::string& key, float defaultValue) = 0;

    // False (with a log line) when the value could not be stored.
    virtual bool setString(const std::string& key, const std::string& value) = 0;
    virtual bool setInt(const std::string& key, int value) = 0;
    virtual bool setBool(const std::string& key, bool value) = 0;
    virtual bool setFloat(const std::string& key, float value) = 0;

    virtual bool contains(const std::string& key) = 0;
    virtual bool remove(const std::string& key) = 0;
};

// The stored kinds; a get of one kind never converts a value of another.
enum class ValueType { Text = 0, Int = 1, Bool = 2, Float = 3 };

KeyValueStore& keyValueStore();
// Replaces the process-wide store; nullptr goes back to the default, opened
// again on next use.
void setKeyValueStore(std::unique_ptr<KeyValueStore> store);
// Makes the backend's store for the current writable directory; nullptr
// when it cannot open one.
using KeyValueStoreMaker = std::function<std::unique_ptr<KeyValueStore>()>;
// The backend the default store comes from (empty: none). Set by the host
// before the first use; the current store stays until it is replaced.
void setDefaultKeyValueStoreMaker(KeyValueStoreMaker maker);
// The backend's store, or an in-memory one when there is none or it fails.
std::unique_ptr<KeyValueStore> createDefaultKeyValueStore();

}  // namespace lk::storage
