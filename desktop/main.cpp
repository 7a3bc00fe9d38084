// lukira: the desktop entry point. Parses the command line and runs the
// host with the application (the demo until the game supplies its own).
#include <cstdio>

#include "desktop/demo_application.h"
#include "desktop/host.h"
#include "engine/base/random.h"

int main(int argc, char** argv) {
    lk::desktop::HostOptions options;
    std::string error;
    if (!lk::desktop::parseHostOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "lukira: %s\n%s", error.c_str(), lk::desktop::hostUsage());
        return 2;
    }
    if (options.seed) lk::setRandomSeed(*options.seed);
    return lk::desktop::runHost(options, [](const lk::desktop::HostOptions&) {
        return std::make_unique<lk::desktop::DemoApplication>();
    });
}
