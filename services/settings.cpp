/*
 * Reads the settings file into a map of texts and answers lookups from it. load finds and reads
 * the file, then hands its text to loadFromText, which does all the checking. Values are gathered
 * aside and replace the old ones only once every check has passed, so a failed load changes
 * nothing. The error pointer may be null throughout.
 */
#include "services/settings.h"

#include <algorithm>

#include "engine/json/json.h"
#include "engine/storage/file_utils.h"

namespace {

// The settings file is a few hundred bytes; anything far larger is not ours.
constexpr size_t kMaxSettingsBytes = 64 * 1024;
// The store's key when the key archive cannot be used: 122 letters a-z.
constexpr size_t kFallbackKeyLength = 122;

bool isFallbackKey(const std::string& key) {
    return key.size() == kFallbackKeyLength &&
           std::all_of(key.begin(), key.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

}  // namespace

Settings& Settings::instance() {
    static Settings settings;
    return settings;
}

bool Settings::load(std::string* error) {
    auto& files = lk::storage::FileUtils::instance();
    std::string path = files.fullPathFor(kFileName);
    if (path.empty()) {
        if (error) *error = std::string(kFileName) + ": not found in the resource folder";
        return false;
    }
    std::vector<uint8_t> bytes;
    std::string reason;
    if (!files.readFile(path, bytes, &reason, kMaxSettingsBytes)) {
        if (error) *error = "cannot read " + reason;
        return false;
    }
    return loadFromText(std::string(bytes.begin(), bytes.end()), path, error);
}

bool Settings::loadFromText(const std::string& json, const std::string& origin, std::string* error) {
    lk::json::Value document;
    std::string reason;
    if (!lk::json::parse(json, document, &reason)) {
        if (error) *error = origin + ": " + reason;
        return false;
    }
    if (!document.is_object()) {
        if (error) *error = origin + ": the top level is not an object";
        return false;
    }
    std::map<std::string, std::string> values;
    for (const auto& member : document.items()) {
        // One number or nested object is enough to reject the whole text.
        if (!member.value().is_string()) {
            if (error) *error = origin + ": setting \"" + member.key() + "\" is not a text";
            return false;
        }
        values[member.key()] = member.value().get<std::string>();
    }
    // Only presence is checked here, so an empty text passes, except for fallbackKey, which is
    // tested next. Other keys may be absent and then read as empty.
    for (const char* required : {"contentBase", "apiKey", "fallbackKey", "packageName", "moreAppsUrl"}) {
        if (values.find(required) == values.end()) {
            if (error) *error = origin + ": setting \"" + required + "\" is missing";
            return false;
        }
    }
    if (!isFallbackKey(values["fallbackKey"])) {
        if (error) {
            *error = origin + ": setting \"fallbackKey\" must be " + std::to_string(kFallbackKeyLength) +
                     " lowercase letters a-z (it has " + std::to_string(values["fallbackKey"].size()) +
                     " characters)";
        }
        return false;
    }
    // Replaces the whole map, including whatever set() put there, so overrides have to come after
    // loading.
    values_ = std::move(values);
    loaded_ = true;
    return true;
}

// Looks up without inserting; a caller can't tell an absent setting from an empty one.
std::string Settings::value(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? std::string() : it->second;
}
