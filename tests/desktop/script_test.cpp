/*
 * Checks the parser for the step scripts that drive a run. Text goes in and a result comes out,
 * holding either the steps in script order or the first bad line's number and a reason. The first
 * test walks through the step kinds, the second through refusals.
 */
#include "desktop/script.h"

#include <gtest/gtest.h>

using lk::desktop::parseScript;
using Kind = lk::desktop::ScriptStep::Kind;

TEST(Script, ParsesEveryStepKindAndSkipsCommentsAndBlanks) {
    auto script = parseScript(
        "# visit\n\nwait 0.5\ntap 100 200\ndown 1.5 2\nmove 3 4\nup 5 6\n"
        "key back\r\n  shot menu.png\nkey f11\nwindow 600x1000\nminimize\nrestore\n");
    ASSERT_TRUE(script.ok) << script.error;
    ASSERT_EQ(script.steps.size(), 11u);
    Kind kinds[] = {Kind::Wait, Kind::Tap,        Kind::Down,   Kind::Move,     Kind::Up,     Kind::KeyBack,
                    Kind::Shot, Kind::FullScreen, Kind::Resize, Kind::Minimize, Kind::Restore};
    // The size was asserted above, so these indexes stay inside the list.
    for (size_t i = 0; i < 11; ++i) EXPECT_EQ(script.steps[i].kind, kinds[i]) << i;
    EXPECT_EQ(script.steps[8].width, 600);
    EXPECT_EQ(script.steps[8].height, 1000);
    EXPECT_FLOAT_EQ(script.steps[0].seconds, 0.5f);
    EXPECT_EQ(script.steps[1].point, lk::Vec2(100, 200));
    EXPECT_EQ(script.steps[2].point, lk::Vec2(1.5f, 2));
    EXPECT_EQ(script.steps[6].name, "menu.png");
    // Lines are counted from 1 with comments and blanks included: the comment is 1, the blank 2,
    // wait 3, and so on to shot at 9, though it is only the seventh step. Its leading spaces and
    // the carriage return before it are ignored.
    EXPECT_EQ(script.steps[6].line, 9);
}

TEST(Script, BadLineNamesItsNumberAndReason) {
    struct Case {
        const char* text;
        int line;
        const char* reason;
    } cases[] = {
        {"wait 1\njump 1 2\n", 2, "unknown step 'jump'"},
        {"wait\n", 1, "wait needs"},
        {"wait -1\n", 1, "wait needs"},
        {"wait 1e9\n", 1, "wait needs one number of seconds, from 0 to 86400"},
        {"wait 86400.5\n", 1, "wait needs"},
        {"wait 1s\n", 1, "wait needs"},
        {"tap 1\n", 1, "tap needs two numbers"},
        {"# c\nmove 1 x\n", 2, "move needs two numbers"},
        {"up 1 2 3\n", 1, "up needs two numbers"},
        {"key home\n", 1, "key knows only 'back' and 'f11'"},
        {"window 1366\n", 1, "window needs WIDTHxHEIGHT"},
        {"window 8x768\n", 1, "window needs WIDTHxHEIGHT"},
        {"window 1366x768x2\n", 1, "window needs WIDTHxHEIGHT"},
        {"window x768\n", 1, "window needs WIDTHxHEIGHT"},
        {"minimize now\n", 1, "minimize takes nothing more"},
        {"shot a.jpg\n", 1, "shot needs"},
        {"shot ../escape.png\n", 1, "shot needs"},
        {"shot .png\n", 1, "shot needs"},
    };
    // The expected reason is searched for as part of the message, so a case may give just its
    // beginning. 1e9 is a readable number but lies above the limit of 86400, and 8x768 has the
    // right shape but too small a width.
    for (const Case& c : cases) {
        auto script = parseScript(c.text);
        EXPECT_FALSE(script.ok) << c.text;
        EXPECT_EQ(script.errorLine, c.line) << c.text;
        EXPECT_NE(script.error.find("line " + std::to_string(c.line) + ": " + c.reason), std::string::npos)
            << script.error;
    }
}
