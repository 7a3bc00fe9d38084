/*
 * Keeps settings in a map from key to variant, so an entry's kind is simply the alternative
 * assigned to it last. The typed getters go through the one `get` template, while the setters
 * overwrite the entry, kind included. Nothing outlives the object.
 */
#include "engine/storage/memory_key_value_store.h"

namespace lk::storage {

// `std::get_if` gives null when the variant holds another alternative, so a mismatch falls back
// like a missing key: after `setInt("a", 1)`, `getBool("a", false)` returns false.
template <typename T>
T MemoryKeyValueStore::get(const std::string& key, T defaultValue) const {
    auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
}

std::string MemoryKeyValueStore::getString(const std::string& key, const std::string& defaultValue) {
    return get<std::string>(key, defaultValue);
}
int MemoryKeyValueStore::getInt(const std::string& key, int defaultValue) { return get(key, defaultValue); }
bool MemoryKeyValueStore::getBool(const std::string& key, bool defaultValue) {
    return get(key, defaultValue);
}
float MemoryKeyValueStore::getFloat(const std::string& key, float defaultValue) {
    return get(key, defaultValue);
}

bool MemoryKeyValueStore::setString(const std::string& key, const std::string& value) {
    values_[key] = value;
    return true;
}
bool MemoryKeyValueStore::setInt(const std::string& key, int value) {
    values_[key] = value;
    return true;
}
bool MemoryKeyValueStore::setBool(const std::string& key, bool value) {
    values_[key] = value;
    return true;
}
bool MemoryKeyValueStore::setFloat(const std::string& key, float value) {
    values_[key] = value;
    return true;
}

bool MemoryKeyValueStore::contains(const std::string& key) { return values_.count(key) > 0; }
// False when the key was absent.
bool MemoryKeyValueStore::remove(const std::string& key) { return values_.erase(key) > 0; }

}  // namespace lk::storage
