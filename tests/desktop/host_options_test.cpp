/*
 * Checks how the desktop host turns its command line into a HostOptions record. Each test passes a
 * list of arguments through one small helper, then looks either at the fields that were filled in
 * or at the error text. A successful parse returns true, and a refused one returns false with a
 * message naming the argument at fault. The usage text is checked as well, so that an option in
 * the list below cannot go undocumented.
 */
#include "desktop/host_options.h"

#include <gtest/gtest.h>

#include <vector>

using lk::desktop::HostOptions;
using lk::desktop::parseHostOptions;

namespace {
// Puts a program name in front, since the first entry of an argument array is not an option. The
// list is taken by value, so the insertion changes only this copy and the callers can reuse their
// tables.
bool parse(std::vector<const char*> args, HostOptions& options, std::string& error) {
    args.insert(args.begin(), "lukira");
    return parseHostOptions(static_cast<int>(args.size()), args.data(), options, error);
}
}  // namespace

TEST(HostOptions, ParsesEveryOption) {
    HostOptions o;
    std::string error;
    ASSERT_TRUE(parse({"--headless",
                       "--script",
                       "s.txt",
                       "--shots",
                       "out",
                       "--data-dir",
                       "d",
                       "--gallery",
                       "g",
                       "--resources",
                       "r",
                       "--window",
                       "1366x768",
                       "--seed",
                       "42",
                       "--start",
                       "canvas:7",
                       "--content-base",
                       "http://127.0.0.1:9/",
                       "--more-apps-url",
                       "https://a.example/m",
                       "--demo",
                       "--frame-log",
                       "frames.txt"},
                      o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.scriptPath, "s.txt");
    EXPECT_EQ(o.shotsDir, "out");
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_EQ(o.galleryDir, "g");
    EXPECT_EQ(o.resourcesDir, "r");
    EXPECT_EQ(o.windowWidth, 1366);
    EXPECT_EQ(o.windowHeight, 768);
    EXPECT_EQ(o.seed, 42u);
    // One argument fills two fields: canvas:7 is split at the colon into the screen name and the
    // picture number 7.
    EXPECT_EQ(o.start, "canvas");
    EXPECT_EQ(o.startPicture, 7);
    EXPECT_EQ(o.contentBase, "http://127.0.0.1:9/");
    EXPECT_EQ(o.moreAppsUrl, "https://a.example/m");
    EXPECT_TRUE(o.demo);
    EXPECT_EQ(o.frameLog, "frames.txt");
}

TEST(HostOptions, DefaultsWithoutArguments) {
    HostOptions o;
    std::string error;
    ASSERT_TRUE(parse({}, o, error));
    EXPECT_FALSE(o.headless);
    // Zero stands for no size asked for, so a real size of zero has to be refused in parsing, as
    // --window=0x768 is below.
    EXPECT_EQ(o.windowWidth, 0) << "the host fits the window to the display";
    EXPECT_EQ(o.windowHeight, 0);
    EXPECT_EQ(o.start, "splash");
    EXPECT_FALSE(o.seed.has_value());
}

TEST(HostOptions, FlagsAndBothValueFormsAreAccepted) {
    struct Case {
        std::vector<const char*> args;
        bool help, version, fullscreen;
        int width, height;
    };
    // Help and version are ordinary flags here: parsing succeeds and only records them. A value
    // may follow its option as the next argument or after an equals sign, and the order of options
    // does not matter.
    const Case cases[] = {
        {{"--help"}, true, false, false, 0, 0},
        {{"-h"}, true, false, false, 0, 0},
        {{"--version"}, false, true, false, 0, 0},
        {{"--fullscreen", "--window=800x600"}, false, false, true, 800, 600},
        {{"--window", "640x480", "--fullscreen"}, false, false, true, 640, 480},
    };
    for (const Case& c : cases) {
        HostOptions o;
        std::string error;
        ASSERT_TRUE(parse(c.args, o, error)) << c.args[0] << ": " << error;
        EXPECT_EQ(o.help, c.help) << c.args[0];
        EXPECT_EQ(o.version, c.version) << c.args[0];
        EXPECT_EQ(o.fullscreen, c.fullscreen) << c.args[0];
        EXPECT_EQ(o.windowWidth, c.width) << c.args[0];
        EXPECT_EQ(o.windowHeight, c.height) << c.args[0];
    }
}

// The field is optional, so an option given with nothing after its equals sign still sets it,
// while an option left out leaves it unset. Code that reads it must test for presence, not for
// emptiness, to tell the two apart.
TEST(HostOptions, AnEmptyContentAddressIsKeptApartFromNone) {
    HostOptions given, none;
    std::string error;
    ASSERT_TRUE(parse({"--content-base="}, given, error)) << error;
    ASSERT_TRUE(parse({}, none, error));
    EXPECT_EQ(given.contentBase, std::string());
    EXPECT_FALSE(none.contentBase.has_value());
}

TEST(HostOptions, ErrorsNameTheOption) {
    struct Case {
        std::vector<const char*> args;
        const char* named;  // what the error must hold
    };
    // The refusals cover values of the wrong shape and values out of range: 1024 lacks a height,
    // and canvas:30 is beyond the last picture although canvas:7 is accepted. A double dash ends
    // the options, but a word after it is still refused because the host takes no plain arguments.
    const Case cases[] = {
        {{"--window", "1024"}, "--window"},
        {{"--window=0x768"}, "--window"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "x"}, "--seed"},
        {{"--start", "canvas:30"}, "--start"},
        {{"--start", "shop"}, "--start"},
        {{"--script"}, "--script needs a value"},
        {{"--fly"}, "--fly"},
        {{"--bogus=3"}, "--bogus"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"-x"}, "-x"},
        {{"stray"}, "stray"},
        {{"--headless", "--", "stray"}, "stray"},
    };
    for (const Case& c : cases) {
        // Fresh options and error text for each case keep an earlier message from satisfying a
        // later search.
        HostOptions o;
        std::string error;
        EXPECT_FALSE(parse(c.args, o, error)) << c.args[0];
        EXPECT_NE(error.find(c.named), std::string::npos) << c.args[0] << ": " << error;
    }
}

TEST(HostOptions, TheUsageHasALineForEveryOption) {
    const std::string usage = lk::desktop::hostUsage();
    // The space after the name makes the match end there; without it, a longer option starting
    // with the same letters would count as a usage line for the shorter one.
    for (const char* option : {"--help", "--version", "--headless", "--fullscreen", "--demo", "--script",
                               "--shots", "--data-dir", "--gallery", "--resources", "--window", "--seed",
                               "--start", "--content-base", "--more-apps-url", "--sound-log", "--frame-log"})
        EXPECT_NE(usage.find(std::string(option) + " "), std::string::npos) << option;
}
