// The whole game on doubles loads no desktop backend: what a port links
// instead is its own choice.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

TEST(GameOnDoubles, LoadsNoSdlCurlGtkOrSqlite) {
    std::ifstream maps("/proc/self/maps");
    ASSERT_TRUE(maps);
    for (std::string line; std::getline(maps, line);) {
        for (const char* library : {"libSDL2", "libcurl", "libgtk", "libwebkit", "libsqlite3"})
            EXPECT_EQ(line.find(library), std::string::npos) << line;
    }
}
