// The command line of the lukira binary, parsed into options that the host
// uses and the game reads (data and gallery folders, start screen, ...).
// Any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace lk::desktop {

struct HostOptions {
    bool headless = false;
    std::string scriptPath;
    std::string shotsDir;
    std::string dataDir;       // empty: the XDG data home's lukira/
    std::string galleryDir;    // empty: the XDG pictures folder's Lukira/
    std::string resourcesDir;  // empty: installed or built beside the binary
    // 0 x 0: 4:3 at about 80 % of the display's height (1024 x 768 headless).
    int windowWidth = 0;
    int windowHeight = 0;
    std::optional<uint32_t> seed;
    std::string start = "splash";  // splash, menu, chooser or canvas:N
    int startPicture = -1;         // N of canvas:N
    std::string contentBase;
    std::string moreAppsUrl;
    std::string soundLog;  // --sound-log FILE: one line per music or effect start
    bool demo = false;                   // the engine demo instead of the game
    std::string windowTitle = "Lukira";  // set by the program, not an option
};

// False with `error` set on an unknown option, a missing value or a bad value.
bool parseHostOptions(int argc, const char* const* argv, HostOptions& options, std::string& error);
const char* hostUsage();

}  // namespace lk::desktop
