/*
 * Checks which settings texts are accepted, and that a refused one names its file and its reason.
 * Each row loads into a new Settings object, so nothing from an earlier row can decide the result.
 */
#include "services/settings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The other settings are present and valid, so the fallback key alone decides whether the text is
// accepted.
std::string settingsWith(const std::string& fallbackKey) {
    return R"({"contentBase":"https://c.example","apiKey":"k","packageName":"p","moreAppsUrl":"https://m.example",
               "fallbackKey":")" +
           fallbackKey + R"("})";
}

// The rows that end in "Q", "7" or a space drop one letter first, which keeps the length at 122,
// so it is the character that fails them and not the length.
TEST(SettingsFile, TheFallbackKeyMustBe122LowercaseLetters) {
    const std::string good(122, 'q');
    struct Case {
        std::string key;
        bool accepted;
    } cases[] = {
        {good, true},
        {"", false},
        {"abc", false},
        {good.substr(1), false},
        {good + "q", false},
        {good.substr(1) + "Q", false},
        {good.substr(1) + "7", false},
        {good.substr(1) + " ", false},
    };
    for (const Case& c : cases) {
        Settings settings;
        std::string error;
        EXPECT_EQ(settings.loadFromText(settingsWith(c.key), "lukira.json", &error), c.accepted) << c.key;
        if (c.accepted) continue;
        EXPECT_NE(error.find("lukira.json: setting \"fallbackKey\" must be 122 lowercase letters"),
                  std::string::npos)
            << error;
        // A refused text must not leave the settings marked as loaded.
        EXPECT_FALSE(settings.isLoaded());
    }
}

// The checks go from the outside in: the syntax and its depth, then the top level, then the type
// of a setting and its presence. The long run of brackets has to end in a reason, not in an
// exhausted stack.
TEST(SettingsFile, MalformedTextIsRefusedWithItsReason) {
    struct Case {
        std::string text;
        const char* reason;
    } cases[] = {
        {"", "not valid JSON at offset"},
        {"{\"a\": ", "not valid JSON at offset"},
        {std::string(100000, '['), "nested deeper than"},
        {"[]", "the top level is not an object"},
        {R"({"contentBase": 5})", "setting \"contentBase\" is not a text"},
        {"{}", "setting \"contentBase\" is missing"},
    };
    for (const Case& c : cases) {
        Settings settings;
        std::string error;
        EXPECT_FALSE(settings.loadFromText(c.text, "f.json", &error)) << c.text.substr(0, 20);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

}  // namespace
