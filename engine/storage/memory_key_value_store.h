// A key-value store held in memory: the fallback when no store file can be
// opened, and the double for tests that need a store without files.
// Main thread only.
#pragma once

#include <map>
#include <variant>

#include "engine/storage/key_value_store.h"

namespace lk::storage {

class MemoryKeyValueStore : public KeyValueStore {
public:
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

private:
    // The alternatives are in ValueType order.
    using Value = std::variant<std::string, int, bool, float>;
    template <typename T>
    T get(const std::string& key, T defaultValue) const;

    std::map<std::string, Value> values_;
};

}  // namespace lk::storage
