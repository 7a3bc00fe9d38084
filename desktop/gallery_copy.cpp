/*
 * Saves a photo's bytes as a new PNG-named file in the gallery folder without replacing a file
 * already there. It first tries an unnamed file that gets its name only once complete, and falls
 * back to exclusive creation where that is not supported. Both ways share the same numbered names
 * and the same write loop, and a successful copy ends with a sync of the folder. The caller gets
 * the file name used, or an empty string on failure.
 */
#include "desktop/gallery_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/base/log.h"

namespace lk::desktop {
namespace {

const char* kTag = "gallery";
// More than any folder holds within one second; past it the copy gives up.
constexpr int kMostCandidates = 10000;

// Loops because write may take only part of the data, and retries when a signal interrupts it. A
// result of 0 counts as failure, so the loop cannot spin without progress. Success also requires
// fsync, so the data is flushed before the file is linked or reported as saved.
bool writeAll(int fd, const std::vector<uint8_t>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        done += static_cast<size_t>(written);
    }
    return ::fsync(fd) == 0;
}

// Number 1 is the plain name: "X.png", then "X (2).png", "X (3).png" and so on.
std::string candidate(const std::string& baseName, int number) {
    return number == 1 ? baseName + ".png" : baseName + " (" + std::to_string(number) + ").png";
}

// Flushes the directory entry, which syncing the file alone need not do. Failure is ignored, as
// the photo itself is already written.
void syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The whole photo in an unnamed file of the folder, linked under the first
// free name. -1: the file system has no unnamed files (or /proc is missing);
// 0: failed; 1: done, `used` set.
int linkUnnamed(const std::string& folder, const std::string& baseName, const std::vector<uint8_t>& bytes,
                std::string& used) {
    int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
    // Whatever the reason for the failed open, the caller goes on to writeExclusive, which logs
    // the error if the folder itself is the problem.
    if (fd < 0) return -1;
    if (!writeAll(fd, bytes)) {
        LK_LOGE(kTag, "cannot write a photo into %s: %s", folder.c_str(), std::strerror(errno));
        ::close(fd);
        return 0;
    }
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    int result = 0;
    for (int number = 1; number <= kMostCandidates; ++number) {
        std::string name = candidate(baseName, number);
        // AT_SYMLINK_FOLLOW makes the call link the open file behind the /proc entry instead of
        // the entry itself. linkat does not replace an existing name, so a taken one shows as
        // EEXIST and the next number is tried.
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, (folder + "/" + name).c_str(), AT_SYMLINK_FOLLOW) ==
            0) {
            used = name;
            result = 1;
            break;
        }
        if (errno == EEXIST) continue;
        // Only the first attempt may report missing support and start the fallback; the same error
        // on a later number is a plain failure.
        if (number == 1 && (errno == ENOENT || errno == EPERM || errno == EOPNOTSUPP))
            result = -1;
        else
            LK_LOGE(kTag, "cannot name a photo in %s: %s", folder.c_str(), std::strerror(errno));
        break;
    }
    ::close(fd);
    return result;
}

// The first free name created exclusively and written in place; removed
// again when the write fails.
bool writeExclusive(const std::string& folder, const std::string& baseName, const std::vector<uint8_t>& bytes,
                    std::string& used) {
    for (int number = 1; number <= kMostCandidates; ++number) {
        std::string name = candidate(baseName, number);
        std::string path = folder + "/" + name;
        // O_EXCL joins the test for a free name and the creation in one step, so another program
        // cannot slip a file in between.
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) {
            LK_LOGE(kTag, "cannot create a photo in %s: %s", folder.c_str(), std::strerror(errno));
            return false;
        }
        bool ok = writeAll(fd, bytes);
        // close stands first in the expression so that it runs even after a failed write; its own
        // error also makes the copy fail.
        ok = ::close(fd) == 0 && ok;
        if (!ok) {
            LK_LOGE(kTag, "cannot write the photo %s: %s", path.c_str(), std::strerror(errno));
            ::unlink(path.c_str());
            return false;
        }
        used = name;
        return true;
    }
    LK_LOGE(kTag, "no free name for a photo in %s", folder.c_str());
    return false;
}

}  // namespace

// Path separators and null characters in the subject become spaces, so the result stays one file
// name: "A/B" gives "Lukira A B " and then the local time. The time uses dots instead of colons,
// which some file systems refuse.
std::string galleryBaseName(const std::string& subject, std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H.%M.%S", &local);
    std::string name = "Lukira ";
    for (char c : subject) name += (c == '/' || c == '\\' || c == '\0') ? ' ' : c;
    if (!subject.empty()) name += ' ';
    return name + stamp;
}

std::string copyIntoGallery(const std::string& folder, const std::string& baseName,
                            const std::vector<uint8_t>& bytes, bool inPlaceOnly) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The folder's existence decides, not the result of creating it.
    if (!std::filesystem::is_directory(folder, error)) {
        LK_LOGE(kTag, "cannot create the gallery folder %s", folder.c_str());
        return {};
    }
    std::string used;
    int linked = inPlaceOnly ? -1 : linkUnnamed(folder, baseName, bytes, used);
    // Only -1 leads to the second method. A 0 means a real failure, such as a full disk, and ends
    // the copy without another try.
    if (linked < 0 && !writeExclusive(folder, baseName, bytes, used)) return {};
    if (linked == 0) return {};
    syncFolder(folder);
    return used;
}

}  // namespace lk::desktop
