#include "desktop/host_options.h"

#include <cstdlib>
#include <cerrno>

namespace lk::desktop {
namespace {

bool parseInt(const char* text, long min, long max, long& out) {
    char* end = nullptr;
    errno = 0;
    out = std::strtol(text, &end, 10);
    return *text && end && *end == '\0' && errno == 0 && out >= min && out <= max;
}

bool parseWindowSize(const std::string& text, int& width, int& height) {
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    long w = 0, h = 0;
    if (!parseInt(text.substr(0, x).c_str(), 16, 16384, w) || !parseInt(text.substr(x + 1).c_str(), 16, 16384, h))
        return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool parseStart(const std::string& text, HostOptions& options) {
    if (text == "splash" || text == "menu" || text == "chooser") {
        options.start = text;
        options.startPicture = -1;
        return true;
    }
    long picture = 0;
    if (text.rfind("canvas:", 0) == 0 && parseInt(text.c_str() + 7, 0, 29, picture)) {
        options.start = "canvas";
        options.startPicture = static_cast<int>(picture);
        return true;
    }
    return false;
}

}  // namespace

const char* hostUsage() {
    return "lukira [--headless] [--script FILE] [--shots DIR] [--data-dir DIR] [--gallery DIR]\n"
           "       [--resources DIR] [--window WxH] [--seed N] [--start SCREEN] [--content-base URL]\n"
           "       [--more-apps-url URL] [--sound-log FILE] [--demo]\n"
           "SCREEN: splash (default), menu, chooser or canvas:N (N from 0 to 29)\n";
}

bool parseHostOptions(int argc, const char* const* argv, HostOptions& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string option = argv[i];
        if (option == "--headless" || option == "--demo") {
            (option == "--headless" ? options.headless : options.demo) = true;
            continue;
        }
        if (i + 1 >= argc) {
            error = option.rfind("--", 0) == 0 ? option + " needs a value" : "unknown argument " + option;
            return false;
        }
        std::string value = argv[++i];
        long number = 0;
        if (option == "--script") options.scriptPath = value;
        else if (option == "--shots") options.shotsDir = value;
        else if (option == "--data-dir") options.dataDir = value;
        else if (option == "--gallery") options.galleryDir = value;
        else if (option == "--resources") options.resourcesDir = value;
        else if (option == "--content-base") options.contentBase = value;
        else if (option == "--more-apps-url") options.moreAppsUrl = value;
        else if (option == "--sound-log") options.soundLog = value;
        else if (option == "--window") {
            if (!parseWindowSize(value, options.windowWidth, options.windowHeight)) {
                error = "--window needs WIDTHxHEIGHT, e.g. 1024x768";
                return false;
            }
        } else if (option == "--seed") {
            if (!parseInt(value.c_str(), 0, 0xFFFFFFFFL, number)) {
                error = "--seed needs a whole number from 0 to 4294967295";
                return false;
            }
            options.seed = static_cast<uint32_t>(number);
        } else if (option == "--start") {
            if (!parseStart(value, options)) {
                error = "--start needs splash, menu, chooser or canvas:N with N from 0 to 29";
                return false;
            }
        } else {
            error = "unknown option " + option;
            return false;
        }
    }
    return true;
}

}  // namespace lk::desktop
