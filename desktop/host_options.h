// The command line of the lukira binary, parsed with getopt_long into
// options that the host uses and the game reads (data and gallery folders,
// start screen, ...). Any thread, but one parse at a time: getopt_long
// keeps its state in globals.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace lk::desktop {

struct HostOptions {
    bool help = false;     // --help: print the usage and leave
    bool version = false;  // --version: print the version and leave
    bool headless = false;
    bool fullscreen = false;
    std::string scriptPath;
    // With a script, each frame waits for the files it saves, so runs repeat
    // exactly; --no-save-wait lets them take their real time, as a window does.
    bool waitForSaves = true;
    std::string shotsDir;
    std::string dataDir;       // empty: the XDG data home's lukira/
    std::string galleryDir;    // empty: the XDG pictures folder's Lukira/
    std::string resourcesDir;  // empty: installed or built beside the binary
    // 0 x 0: 4:3 at about 80 % of the display's height (1024 x 768 headless).
    int windowWidth = 0;
    int windowHeight = 0;
    std::optional<uint32_t> seed;
    std::string start = "splash";            // splash, menu, chooser or canvas:N
    int startPicture = -1;                   // N of canvas:N
    std::optional<std::string> contentBase;  // given, even empty: replaces the settings file's
    std::string moreAppsUrl;
    std::string soundLog;  // --sound-log FILE: one line per music or effect start
    // --frame-log FILE, with --script: one line per frame stepped, its script
    // line, wall time and the process's resident memory.
    std::string frameLog;
    bool demo = false;                   // the engine demo instead of the game
    std::string windowTitle = "Lukira";  // set by the program, not an option
};

// False with `error` set on an unknown option, a missing value, a bad value
// or a stray argument; the error names the option.
bool parseHostOptions(int argc, const char* const* argv, HostOptions& options, std::string& error);
// One line per option, for --help and after an error.
const char* hostUsage();
// "lukira 1.0.0".
const char* hostVersion();

// "WxH" with both sides 16 to 16384 pixels, as --window and the script's
// window step take it; false leaves width and height as they were.
bool parseWindowSize(const std::string& text, int& width, int& height);

}  // namespace lk::desktop
