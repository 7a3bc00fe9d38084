#include "services/settings.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "engine/storage/file_utils.h"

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
    return loadFromText(files.readText(path), path, error);
}

bool Settings::loadFromText(const std::string& json, const std::string& origin, std::string* error) {
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(json.c_str(), json.size());
    if (document.HasParseError()) {
        if (error) {
            *error = origin + ": not valid JSON at offset " + std::to_string(document.GetErrorOffset()) + ": " +
                     rapidjson::GetParseError_En(document.GetParseError());
        }
        return false;
    }
    if (!document.IsObject()) {
        if (error) *error = origin + ": the top level is not an object";
        return false;
    }
    std::map<std::string, std::string> values;
    for (const auto& member : document.GetObject()) {
        if (!member.value.IsString()) {
            if (error) *error = origin + ": setting \"" + member.name.GetString() + "\" is not a text";
            return false;
        }
        values[member.name.GetString()] = member.value.GetString();
    }
    for (const char* required : {"contentBase", "apiKey", "fallbackKey", "packageName", "moreAppsUrl"}) {
        if (values.find(required) == values.end()) {
            if (error) *error = origin + ": setting \"" + required + "\" is missing";
            return false;
        }
    }
    values_ = std::move(values);
    loaded_ = true;
    return true;
}

std::string Settings::value(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? std::string() : it->second;
}
