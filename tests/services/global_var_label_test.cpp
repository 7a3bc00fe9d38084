/*
 * Checks the texts that the label helpers write for numbers and times, and the size a label takes
 * from its text or from a given box.
 */
#include <gtest/gtest.h>

#include "engine/nodes/label.h"
#include "services/global_var.h"
#include "tests/support/game_fixture.h"

namespace {

class GlobalVarLabels : public GameFixture {};

// Zeros go in front of the number's text, and a minus sign does not count as a digit: -3 to three
// digits is two zeros and then "-3". A number with more digits than asked for, such as 1234 to
// three, is never cut.
TEST_F(GlobalVarLabels, ValuesArePaddedToTheirDigits) {
    auto label = lk::nodes::Label::createWithTTF("x", lk::nodes::Label::kDefaultFont, 20);
    struct Case {
        int value, digits;
        const char* text;
    } cases[] = {{7, 3, "007"},         {1234, 3, "1234"}, {-3, 3, "00-3"},      {99, 2, "99"},
                 {100000, 6, "100000"}, {5, 6, "000005"},  {12345, 6, "012345"}, {5, 1, "5"}};
    for (const auto& c : cases) {
        GlobalVar::setLabelWithValue(label.get(), c.value, c.digits);
        EXPECT_EQ(label->getString(), c.text) << c.value << " " << c.digits;
    }
    // Seven digits bring no padding, where six would give "000005".
    GlobalVar::setLabelWithValue(label.get(), 5, 7);
    EXPECT_EQ(label->getString(), "5");
}

// 125 s is 2 times 60 plus 5, so "02:05". 3599 s is the last second before a full hour.
TEST_F(GlobalVarLabels, TimersShowMinutesAndSeconds) {
    auto label = lk::nodes::Label::createWithTTF("", lk::nodes::Label::kDefaultFont, 20);
    struct Case {
        int seconds;
        const char* text;
    } cases[] = {{125, "02:05"}, {600, "10:00"}, {59, "00:59"}, {3599, "59:59"}};
    for (const auto& c : cases) {
        GlobalVar::setLabelTimer(label.get(), c.seconds);
        EXPECT_EQ(label->getString(), c.text);
    }
}

TEST_F(GlobalVarLabels, ALabelTakesTheSizeOfItsText) {
    auto shortLabel = lk::nodes::Label::createWithTTF("Hi", lk::nodes::Label::kDefaultFont, 20);
    auto longLabel = lk::nodes::Label::createWithTTF("Hello, Lukira", lk::nodes::Label::kDefaultFont, 20);
    EXPECT_GT(shortLabel->getContentSize().width, 10);
    EXPECT_GT(longLabel->getContentSize().width, shortLabel->getContentSize().width * 3);
    EXPECT_GE(longLabel->getContentSize().height, 20);
    // With a box given, the label reports the box's size, however short its text is.
    auto boxed = lk::nodes::Label::createWithTTF("Hi", lk::nodes::Label::kDefaultFont, 20, {200, 60});
    EXPECT_EQ(boxed->getContentSize(), lk::Size(200, 60));
}

}  // namespace
