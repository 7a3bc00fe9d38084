/*
 * Turns the command line into a HostOptions and stops at the first mistake with a message for the
 * user. parseHostOptions drives getopt_long: plain switches are set in its own loop, while options
 * that carry a value go through apply, which checks numbers, sizes and start screens before
 * storing them. Options are written as they are met, so a repeated one takes its last value, and a
 * failed parse leaves the earlier ones set. The scan's state lives in getopt's global variables,
 * so two parses must not overlap.
 */
#include "desktop/host_options.h"

#include <getopt.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#ifndef LUKIRA_VERSION
// Must be a quoted string, because hostVersion joins it to a literal at compile time; the fallback
// gives "lukira 0".
#define LUKIRA_VERSION "0"
#endif

namespace lk::desktop {
namespace {

// Accepts a decimal number only when the whole text is used up and min <= value <= max. Clearing
// errno first matters: strtol sets it on overflow but does not reset it on success. `out` is
// overwritten even on failure, so callers pass a local and copy it after a true result.
bool parseInt(const char* text, long min, long max, long& out) {
    char* end = nullptr;
    errno = 0;
    out = std::strtol(text, &end, 10);
    return *text && end && *end == '\0' && errno == 0 && out >= min && out <= max;
}

bool parseStart(const std::string& text, HostOptions& options) {
    if (text == "splash" || text == "menu" || text == "chooser") {
        options.start = text;
        // Clears the picture left by an earlier --start: "--start canvas:5 --start menu" ends with
        // menu and -1.
        options.startPicture = -1;
        return true;
    }
    long picture = 0;
    // rfind with position 0 tests for the prefix alone, and 7 is the length of "canvas:". So
    // "canvas:12" gives picture 12, while "canvas:" and "canvas:30" fail and leave the options as
    // they were.
    if (text.rfind("canvas:", 0) == 0 && parseInt(text.c_str() + 7, 0, 29, picture)) {
        options.start = "canvas";
        options.startPicture = static_cast<int>(picture);
        return true;
    }
    return false;
}

// Long-only options start at 1000, above every character code, so they cannot clash with 'h', 'V'
// or getopt's own ':' and '?' results. The error branch in parseHostOptions relies on this border
// too.
enum Option {
    kHelp = 'h',
    kVersion = 'V',
    kHeadless = 1000,
    kFullscreen,
    kDemo,
    kNoSaveWait,
    kScript,
    kShots,
    kDataDir,
    kGallery,
    kResources,
    kWindow,
    kSeed,
    kStart,
    kContentBase,
    kMoreAppsUrl,
    kSoundLog,
    kFrameLog,
};

// With a null flag pointer getopt_long returns the last column as its result, and the all-zero row
// ends the table. A new option that takes a value also needs a case in apply, whose default
// accepts the code without storing anything. Unique prefixes work as well ("--see" means --seed),
// so a new name can make a shortened one ambiguous.
const option kOptions[] = {
    {"help", no_argument, nullptr, kHelp},
    {"version", no_argument, nullptr, kVersion},
    {"headless", no_argument, nullptr, kHeadless},
    {"fullscreen", no_argument, nullptr, kFullscreen},
    {"demo", no_argument, nullptr, kDemo},
    {"no-save-wait", no_argument, nullptr, kNoSaveWait},
    {"script", required_argument, nullptr, kScript},
    {"shots", required_argument, nullptr, kShots},
    {"data-dir", required_argument, nullptr, kDataDir},
    {"gallery", required_argument, nullptr, kGallery},
    {"resources", required_argument, nullptr, kResources},
    {"window", required_argument, nullptr, kWindow},
    {"seed", required_argument, nullptr, kSeed},
    {"start", required_argument, nullptr, kStart},
    {"content-base", required_argument, nullptr, kContentBase},
    {"more-apps-url", required_argument, nullptr, kMoreAppsUrl},
    {"sound-log", required_argument, nullptr, kSoundLog},
    {"frame-log", required_argument, nullptr, kFrameLog},
    {nullptr, 0, nullptr, 0},
};

// The option as the user wrote it, without an "=value" part.
std::string writtenOption(const char* argument) {
    std::string text = argument ? argument : "";
    size_t equals = text.find('=');
    return equals == std::string::npos ? text : text.substr(0, equals);
}

// Sets a valued option; false with `error` set when the value is bad.
bool apply(int code, const std::string& value, HostOptions& options, std::string& error) {
    long number = 0;
    switch (code) {
        case kScript:
            options.scriptPath = value;
            return true;
        case kShots:
            options.shotsDir = value;
            return true;
        case kDataDir:
            options.dataDir = value;
            return true;
        case kGallery:
            options.galleryDir = value;
            return true;
        case kResources:
            options.resourcesDir = value;
            return true;
        case kContentBase:
            options.contentBase = value;
            return true;
        case kMoreAppsUrl:
            options.moreAppsUrl = value;
            return true;
        case kSoundLog:
            options.soundLog = value;
            return true;
        case kFrameLog:
            options.frameLog = value;
            return true;
        case kWindow:
            if (parseWindowSize(value, options.windowWidth, options.windowHeight)) return true;
            error =
                "--window needs WIDTHxHEIGHT from 16 to 16384 each, e.g. 1024x768 (not \"" + value + "\")";
            return false;
        case kSeed:
            // The upper bound needs a long of 64 bits; it is the largest value that the cast to
            // uint32_t keeps whole.
            if (parseInt(value.c_str(), 0, 0xFFFFFFFFL, number)) {
                options.seed = static_cast<uint32_t>(number);
                return true;
            }
            error = "--seed needs a whole number from 0 to 4294967295 (not \"" + value + "\")";
            return false;
        case kStart:
            if (parseStart(value, options)) return true;
            error =
                "--start needs splash, menu, chooser or canvas:N with N from 0 to 29 (not \"" + value + "\")";
            return false;
        default:
            return true;
    }
}

}  // namespace

// Splits at the first 'x', so "1024x768" gives 1024 and 768, while "800x600x2" fails because
// "600x2" is not a number. Width and height are written only when both halves pass. The minimum of
// 16 keeps a given size apart from zero, which createWindow takes as a request for the default
// size.
bool parseWindowSize(const std::string& text, int& width, int& height) {
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    long w = 0, h = 0;
    if (!parseInt(text.substr(0, x).c_str(), 16, 16384, w) ||
        !parseInt(text.substr(x + 1).c_str(), 16, 16384, h))
        return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// The ranges quoted here are typed by hand and must follow the checks in parseStart and apply. The
// text contains a bare percent sign, so print it as data, not as a printf format.
const char* hostUsage() {
    return "Usage: lukira [OPTION]...\n"
           "  -h, --help               show these options and leave\n"
           "  -V, --version            show the version and leave\n"
           "      --fullscreen         start in full screen (F11 switches)\n"
           "      --window WxH         window size in pixels (default 4:3, 80 % of the display)\n"
           "      --data-dir DIR       where work, settings and photos are kept (default "
           "~/.local/share/lukira)\n"
           "      --gallery DIR        where photos are copied (default the pictures folder's Lukira)\n"
           "      --resources DIR      the game's resource folder, or a zip archive of it\n"
           "                           (default found beside the program)\n"
           "      --start SCREEN       first screen: splash (default), menu, chooser or canvas:N (N 0 to "
           "29)\n"
           "      --content-base URL   address of the launch reports (empty: none are sent)\n"
           "      --more-apps-url URL  address of the more-apps page\n"
           "      --seed N             seed of the game's random numbers (0 to 4294967295)\n"
           "      --headless           run without a window or sound (for scripts and tests)\n"
           "      --script FILE        with --headless: play the input script FILE\n"
           "      --shots DIR          where a script's screenshots go (default the current folder)\n"
           "      --no-save-wait       with --script: frames go on while files are saved, as in a window\n"
           "      --sound-log FILE     write one line per music or effect started\n"
           "      --frame-log FILE     with --script: write each frame's script line, time and memory\n"
           "      --demo               run the engine demo instead of the game\n";
}

const char* hostVersion() { return "lukira " LUKIRA_VERSION; }

bool parseHostOptions(int argc, const char* const* argv, HostOptions& options, std::string& error) {
    // getopt_long reorders the pointers it is given, never the texts.
    std::vector<char*> arguments;
    for (int i = 0; i < argc; ++i) arguments.push_back(const_cast<char*>(argv[i]));
    arguments.push_back(nullptr);
    optind = 0;  // a fresh scan on every call
    opterr = 0;  // the messages are ours
    for (;;) {
        // The leading '+' stops the scan at the first argument that is no option, and the ':'
        // after it makes a missing value come back as ':' instead of '?'.
        int code = getopt_long(argc, arguments.data(), "+:hV", kOptions, nullptr);
        if (code == -1) break;
        // Meant for the error messages: when a long option is refused, optind has just moved past
        // it, so "--headless=1" is reported as "--headless".
        const std::string written = writtenOption(arguments[optind - 1]);
        switch (code) {
            case kHelp:
                options.help = true;
                break;
            case kVersion:
                options.version = true;
                break;
            case kHeadless:
                options.headless = true;
                break;
            case kFullscreen:
                options.fullscreen = true;
                break;
            case kDemo:
                options.demo = true;
                break;
            case kNoSaveWait:
                options.waitForSaves = false;
                break;
            case ':':
                error = written + " needs a value";
                return false;
            case '?':
                // optopt tells the cases apart: a long option's code when it was given an unwanted
                // value (1000 for "--headless=1"), the letter of an unknown short option, or 0 for
                // a long name that matches nothing or several.
                if (optopt >= kHeadless)
                    error = written + " takes no value";
                else if (optopt)
                    error = std::string("unknown option -") + static_cast<char>(optopt);
                else
                    error = "unknown or ambiguous option " + written;
                return false;
            default:
                if (!apply(code, optarg ? optarg : "", options, error)) return false;
        }
    }
    // Reached with words left over when the scan met a plain argument: "lukira foo --headless"
    // stops at foo and names it, without setting headless.
    if (optind < argc) {
        error = std::string("unexpected argument ") + arguments[optind];
        return false;
    }
    return true;
}

}  // namespace lk::desktop
