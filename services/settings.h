// The maker's settings: service addresses, the API key, page addresses, the
// password piece, the fallback key, the display title and the package name.
// They live in one JSON file in the resource folder ("settings/lukira.json"),
// read once at start; never in code and never in logs. Main thread.
#pragma once

#include <map>
#include <string>

class Settings {
public:
    static constexpr const char* kFileName = "settings/lukira.json";

    static Settings& instance();

    // Reads the file through the engine's file search. False with `error`
    // naming the file and the problem when it is missing or malformed.
    bool load(std::string* error);
    // Reads settings from JSON text (tests, and `load`).
    bool loadFromText(const std::string& json, const std::string& origin, std::string* error);
    bool isLoaded() const { return loaded_; }
    // Overrides one value (command-line options such as --content-base).
    void set(const std::string& key, const std::string& value) { values_[key] = value; }

    // A text setting; empty when absent.
    std::string value(const std::string& key) const;

    std::string contentBase() const { return value("contentBase"); }
    std::string apiKey() const { return value("apiKey"); }
    std::string storeListingPrefix() const { return value("storeListingPrefix"); }
    std::string facebookUrl() const { return value("facebookUrl"); }
    std::string twitterUrl() const { return value("twitterUrl"); }
    std::string googlePlusUrl() const { return value("googlePlusUrl"); }
    std::string instagramUrl() const { return value("instagramUrl"); }
    std::string websiteUrl() const { return value("websiteUrl"); }
    std::string mailAddress() const { return value("mailAddress"); }
    std::string moreAppsUrl() const { return value("moreAppsUrl"); }
    // The fixed piece of the resource archive's password, and the marker
    // hidden in the archive's disguised copy.
    std::string passwordPiece() const { return value("archivePasswordPiece"); }
    std::string archiveMarker() const { return value("archiveMarker"); }
    std::string melodyFile() const { return value("melodyFile"); }
    std::string fallbackKey() const { return value("fallbackKey"); }
    std::string displayTitle() const { return value("displayTitle"); }
    std::string packageName() const { return value("packageName"); }

private:
    std::map<std::string, std::string> values_;
    bool loaded_ = false;
};
