#include "desktop/host_options.h"

#include <gtest/gtest.h>

#include <vector>

using lk::desktop::HostOptions;
using lk::desktop::parseHostOptions;

namespace {
bool parse(std::vector<const char*> args, HostOptions& options, std::string& error) {
    args.insert(args.begin(), "lukira");
    return parseHostOptions(static_cast<int>(args.size()), args.data(), options, error);
}
}  // namespace

TEST(HostOptions, ParsesEveryOption) {
    HostOptions o;
    std::string error;
    ASSERT_TRUE(parse({"--headless", "--script", "s.txt", "--shots", "out", "--data-dir", "d", "--gallery", "g",
                       "--resources", "r", "--window", "1366x768", "--seed", "42", "--start", "canvas:7",
                       "--content-base", "http://127.0.0.1:9/", "--more-apps-url", "https://a.example/m", "--demo"},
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
    EXPECT_EQ(o.start, "canvas");
    EXPECT_EQ(o.startPicture, 7);
    EXPECT_EQ(o.contentBase, "http://127.0.0.1:9/");
    EXPECT_EQ(o.moreAppsUrl, "https://a.example/m");
    EXPECT_TRUE(o.demo);
}

TEST(HostOptions, DefaultsWithoutArguments) {
    HostOptions o;
    std::string error;
    ASSERT_TRUE(parse({}, o, error));
    EXPECT_FALSE(o.headless);
    EXPECT_EQ(o.windowWidth, 0) << "the host fits the window to the display";
    EXPECT_EQ(o.windowHeight, 0);
    EXPECT_EQ(o.start, "splash");
    EXPECT_FALSE(o.seed.has_value());
}

TEST(HostOptions, RejectsBadValues) {
    std::vector<std::vector<const char*>> cases = {
        {"--window", "1024"}, {"--window", "0x768"}, {"--seed", "-1"},      {"--seed", "x"},
        {"--start", "canvas:30"}, {"--start", "shop"}, {"--script"},        {"--fly"},
    };
    for (auto& args : cases) {
        HostOptions o;
        std::string error;
        EXPECT_FALSE(parse(args, o, error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}
