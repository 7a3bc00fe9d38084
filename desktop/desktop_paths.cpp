#include "desktop/desktop_paths.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace lk::desktop {
namespace {

std::string home() {
    const char* value = std::getenv("HOME");
    return value && *value ? value : ".";
}

std::string environmentOr(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value && *value == '/' ? value : fallback;
}

// XDG_PICTURES_DIR from the user's folder list ("$HOME/..." or absolute),
// else ~/Pictures.
std::string picturesFolder() {
    std::ifstream in(environmentOr("XDG_CONFIG_HOME", home() + "/.config") + "/user-dirs.dirs");
    std::string line;
    const std::string key = "XDG_PICTURES_DIR=\"";
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) != 0 || line.back() != '"') continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        if (value.rfind("$HOME", 0) == 0) return home() + value.substr(5);
        if (!value.empty() && value[0] == '/') return value;
    }
    return home() + "/Pictures";
}

// A relative folder given on the command line is taken from the current
// directory: the file service would look a relative name up in the
// resource folder instead, and the photo would never reach the gallery.
std::string absolute(const std::string& folder) {
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(folder, error);
    return error ? folder : full.lexically_normal().string();
}

}  // namespace

std::vector<std::string> resourceCandidates(const std::string& programFolder) {
    if (programFolder.empty()) return {};
    return {absolute(programFolder + "../share/lukira/resources"), absolute(programFolder + "../resources")};
}

DesktopPaths resolveDesktopPaths(const HostOptions& options, const std::string& programFolder) {
    DesktopPaths paths;
    if (!options.resourcesDir.empty()) {
        paths.resources = absolute(options.resourcesDir);
    } else {
        std::vector<std::string> candidates = resourceCandidates(programFolder);
        for (const std::string& candidate : candidates) {
            std::error_code error;
            if (std::filesystem::is_regular_file(candidate + "/settings/lukira.json", error)) {
                paths.resources = candidate;
                break;
            }
        }
        // None holds the game: the first is named in the error.
        if (paths.resources.empty() && !candidates.empty()) paths.resources = candidates.front();
    }
    paths.writable = options.dataDir.empty()
                         ? environmentOr("XDG_DATA_HOME", home() + "/.local/share") + "/lukira"
                         : absolute(options.dataDir);
    paths.gallery = options.galleryDir.empty() ? picturesFolder() + "/Lukira" : absolute(options.galleryDir);
    return paths;
}

bool createOutputFolders(const HostOptions& options, std::string& error) {
    struct Folder {
        const char* option;
        std::string path;
    };
    const Folder folders[] = {
        {"--shots", options.shotsDir},
        {"--gallery", options.galleryDir},
        {"--sound-log", std::filesystem::path(options.soundLog).parent_path().string()},
    };
    for (const Folder& folder : folders) {
        if (folder.path.empty()) continue;
        std::error_code failure;
        std::filesystem::create_directories(folder.path, failure);
        if (!std::filesystem::is_directory(folder.path)) {
            error = std::string("cannot create the folder ") + folder.path + " (" + folder.option +
                    "): " + (failure ? failure.message() : "a file of that name is in the way");
            return false;
        }
    }
    return true;
}

bool canWriteFolder(const std::string& folder) {
    // Named like the file service's temporaries, so a probe left by a kill
    // is cleared with them at the next start.
    std::string probe = folder + "/.write-probe.tmp-XXXXXX";
    int fd = ::mkstemp(probe.data());
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

}  // namespace lk::desktop
