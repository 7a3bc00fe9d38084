/*
 * Finds the executable's folder through /proc, cutting its path after the last slash:
 * /opt/game/bin/app gives /opt/game/bin/.
 */
#include "engine/base/program_path.h"

#include <unistd.h>

#include <climits>

namespace lk {

std::string programFolder() {
    char self[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return std::string();
    // readlink adds no terminating zero, so the length must be passed.
    std::string path(self, static_cast<size_t>(n));
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace lk
