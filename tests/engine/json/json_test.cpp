/*
 * Checks the edges of the JSON helpers: bad or too deep text comes back as a failed parse with a
 * reason, and the typed readers refuse a value that does not fit.
 */
#include "engine/json/json.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(Json, NestingIsLimitedAndEveryFailureIsReturned) {
    std::string deepObjects;
    // The objects are never closed; the depth limit has to stop the parser before this much
    // nesting can exhaust the stack.
    for (int i = 0; i < 200000; ++i) deepObjects += "{\"a\":";
    struct Case {
        std::string text;
        bool parses;
        const char* reason;
    } cases[] = {
        {std::string(64, '[') + std::string(64, ']'), true, ""},
        {std::string(65, '[') + std::string(65, ']'), false, "nested deeper than 64 levels"},
        {deepObjects, false, "nested deeper than"},
        {"{\"a\": 1", false, "not valid JSON at offset 8"},
        {"[1e999]", false, "not valid JSON"},
        {"\"\xff\"", false, "not valid JSON"},
        {"", false, "not valid JSON"},
    };
    for (const Case& c : cases) {
        lk::json::Value value;
        std::string error;
        EXPECT_EQ(lk::json::parse(c.text, value, &error), c.parses) << c.text.substr(0, 16);
        // A substring match, so the empty reason of the passing case accepts whatever the error
        // holds.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(Json, NumbersAreReadOnlyWithinTheAskedType) {
    lk::json::Value value;
    ASSERT_TRUE(
        lk::json::parse(R"([7, -2147483648, 2147483648, 1.5, 1e300, 18446744073709551615, "3"])", value));
    int i = 0;
    double d = 0;
    EXPECT_TRUE(lk::json::integer(value[0], i) && i == 7);
    EXPECT_TRUE(lk::json::integer(value[1], i) && i == INT_MIN);
    // 2147483648 is one more than INT_MAX.
    EXPECT_FALSE(lk::json::integer(value[2], i));
    EXPECT_FALSE(lk::json::integer(value[3], i));
    EXPECT_TRUE(lk::json::number(value[4], d) && d == 1e300);
    EXPECT_FALSE(lk::json::integer(value[5], i));
    EXPECT_FALSE(lk::json::number(value[6], d));
    EXPECT_EQ(lk::json::member(value, "a"), nullptr);
    // A lone 0xff is not UTF-8: parsing rejects it, while writing puts U+FFFD, three bytes, in its
    // place.
    EXPECT_EQ(lk::json::write(lk::json::Value("\xff")), "\"\xEF\xBF\xBD\"");
}

}  // namespace
