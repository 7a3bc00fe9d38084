// The game's libraries stay portable: a program that links them gets no
// desktop backend (SDL, GTK or WebKit), no libcurl and no SQLite; a host
// picks those for itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

TEST(GameLibraries, LinkInterfacesNameNoDesktopBackend) {
    std::ifstream in(LUKIRA_GAME_LINK_INTERFACES);
    ASSERT_TRUE(in) << LUKIRA_GAME_LINK_INTERFACES;
    const char* forbidden[] = {"sdl", "curl", "gtk", "webkit", "sqlite"};
    int libraries = 0;
    std::string line;
    while (std::getline(in, line)) {
        ++libraries;
        const std::string library = line.substr(0, line.find(':'));
        std::istringstream items(line.substr(line.find(':') + 1));
        for (std::string item; items >> item;) {
            for (const char* name : forbidden)
                EXPECT_EQ(lower(item).find(name), std::string::npos) << library << " links " << item;
        }
    }
    EXPECT_EQ(libraries, 4);
}

TEST(GameLibraries, TheListingSeesThroughPrivateLinks) {
    // lukira_services links libzip only through the engine's zip reader's
    // private link: the walk must reach it, or a clean listing proves nothing.
    std::ifstream in(LUKIRA_GAME_LINK_INTERFACES);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("PkgConfig::LIBZIP"), std::string::npos);
}
