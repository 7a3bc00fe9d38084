// Runs the real lukira program headless with a script in a temporary folder
// of its own (data, gallery, shots, sound log), and reads back what the run
// left: its output, exit status, the sounds it started, screenshots and
// files. The launch reports go to a closed loopback port, so no run needs
// the network. Test thread only.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/image/image.h"
#include "engine/image/image_decoder.h"

extern char** environ;

namespace lukira_e2e {

namespace fs = std::filesystem;

inline std::string readText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The program to run: LUKIRA_BINARY from the environment (a copy kept
// apart for a long run), or the one this build made.
inline const char* binaryPath() {
    const char* given = std::getenv("LUKIRA_BINARY");
    return given && *given ? given : LUKIRA_BINARY;
}

inline bool resourcesBuilt() { return fs::exists(fs::path(LUKIRA_BUILT_RESOURCES) / "settings/lukira.json"); }

class LukiraRun {
public:
    explicit LukiraRun(const std::string& name)
        : dir(fs::temp_directory_path() / ("lukira-e2e-" + name + "-" + std::to_string(::getpid()))) {
        fs::remove_all(dir);
        fs::create_directories(dir / "shots");
    }
    ~LukiraRun() { fs::remove_all(dir); }
    LukiraRun(const LukiraRun&) = delete;
    LukiraRun& operator=(const LukiraRun&) = delete;

    // Runs lukira with `arguments` as given (no defaults); output and errors
    // together into `output`. Returns the exit status, -1 when it crashed.
    int runBare(std::vector<std::string> arguments) { return finish(startBare(std::move(arguments))); }

    // Starts lukira with `arguments` and returns at once: its process id (0 when it did not start).
    pid_t startBare(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), binaryPath());
        std::vector<char*> argv;
        for (auto& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, outputFile().c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        pid_t child = 0;
        if (posix_spawn(&child, binaryPath(), &actions, nullptr, argv.data(), environ) != 0) child = 0;
        posix_spawn_file_actions_destroy(&actions);
        return child;
    }
    // Waits for a started run; its exit status (-1 when it crashed or was
    // killed), with the output read into `output`.
    int finish(pid_t child) {
        code = -1;
        int status = 0;
        if (child > 0 && waitpid(child, &status, 0) == child)
            code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        output = readText(outputFile());
        return code;
    }

    // Runs the script headless in this run's folders, with a fixed seed,
    // the sound log on, and `extra` options after those.
    int run(const std::string& script, std::vector<std::string> extra = {}) {
        return finish(start(script, std::move(extra)));
    }
    // The same, returning at once with the process id.
    pid_t start(const std::string& script, std::vector<std::string> extra = {}) {
        std::ofstream(dir / "script.txt") << script;
        std::vector<std::string> arguments{"--headless",
                                           "--seed",
                                           "3",
                                           "--script",
                                           (dir / "script.txt").string(),
                                           "--shots",
                                           shots().string(),
                                           "--data-dir",
                                           data().string(),
                                           "--gallery",
                                           gallery().string(),
                                           "--sound-log",
                                           (dir / "sound.txt").string(),
                                           "--content-base",
                                           "http://127.0.0.1:9"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return startBare(arguments);
    }

    fs::path shots() const { return dir / "shots"; }
    fs::path data() const { return dir / "data"; }
    fs::path gallery() const { return dir / "gallery"; }

    lk::image::Image shot(const std::string& name) const {
        return lk::image::decodeImageFile((shots() / name).string());
    }

    // The sound log, one entry per line ("music sfx/theme.ogg loop", "effect sfx/touch.ogg", ...).
    std::vector<std::string> sounds() const {
        std::vector<std::string> lines;
        std::istringstream in(readText(dir / "sound.txt"));
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    fs::path outputFile() const { return dir / "out.txt"; }

    fs::path dir;
    int code = -1;
    std::string output;
};

// How many pixels within `radius` of the design point (x, y) (y up, one
// pixel per design unit) lie within `tolerance` of `colour` on every channel.
inline int pixelsNear(const lk::image::Image& image, int x, int y, int radius, lk::Color3B colour,
                      int tolerance = 40) {
    int count = 0;
    for (int row = image.height() - y - radius; row <= image.height() - y + radius; ++row) {
        for (int column = x - radius; column <= x + radius; ++column) {
            if (column < 0 || row < 0 || column >= image.width() || row >= image.height()) continue;
            lk::Color4B p = image.pixelAt(column, row);
            if (std::abs(p.r - colour.r) <= tolerance && std::abs(p.g - colour.g) <= tolerance &&
                std::abs(p.b - colour.b) <= tolerance)
                ++count;
        }
    }
    return count;
}

// Pixels in the same square that are coloured: neither near white nor near black.
inline int colouredNear(const lk::image::Image& image, int x, int y, int radius) {
    int count = 0;
    for (int row = image.height() - y - radius; row <= image.height() - y + radius; ++row) {
        for (int column = x - radius; column <= x + radius; ++column) {
            lk::Color4B p = image.pixelAt(column, row);
            int high = std::max({p.r, p.g, p.b}), low = std::min({p.r, p.g, p.b});
            if (p.a > 0 && high - low > 60) ++count;
        }
    }
    return count;
}

// Mean brightness of a picture's pixels, 0..255; -1 when it is empty.
inline double brightness(const lk::image::Image& image) {
    if (image.empty()) return -1;
    double sum = 0;
    for (size_t i = 0; i < image.bytes().size(); i += 4)
        sum += image.bytes()[i] + image.bytes()[i + 1] + image.bytes()[i + 2];
    return sum / (image.bytes().size() / 4 * 3.0);
}

// The entries of `wanted` found in `lines` in that order, each a line that
// begins with it, searched after the line of the one before; the first
// missing one ends the list, so a test compares the result with `wanted`.
inline std::vector<std::string> inOrder(const std::vector<std::string>& lines,
                                        const std::vector<std::string>& wanted) {
    std::vector<std::string> found;
    size_t from = 0;
    for (const std::string& one : wanted) {
        size_t at = from;
        while (at < lines.size() && lines[at].rfind(one, 0) != 0) ++at;
        if (at == lines.size()) break;
        found.push_back(one);
        from = at + 1;
    }
    return found;
}

}  // namespace lukira_e2e

namespace lukira_e2e {

inline std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

}  // namespace lukira_e2e
