/*
 * Loads skeleton and atlas files whole into strings and splits off a path's folder, so that names
 * inside a file can be joined to it.
 */
#include "engine/skeleton/skeleton_files.h"

#include "engine/base/log.h"
#include "engine/storage/file_utils.h"

namespace lk::skeleton {

bool readSkeletonFile(const std::string& path, std::string& contents) {
    storage::FileUtils& files = storage::FileUtils::instance();
    std::string full = files.fullPathFor(path);
    if (full.empty() || files.isDirectory(full)) {
        LK_LOGE("skeleton", "HILANG %s", path.c_str());
        return false;
    }
    // A skeleton or atlas of ours is some tens of kilobytes.
    constexpr size_t kMaxSkeletonFileBytes = size_t{8} << 20;
    std::vector<uint8_t> bytes;
    std::string error;
    // The limit is 8 MiB; contents is written only after a successful read.
    if (!files.readFile(full, bytes, &error, kMaxSkeletonFileBytes)) {
        LK_LOGE("skeleton", "cannot read %s", error.c_str());
        return false;
    }
    contents.assign(bytes.begin(), bytes.end());
    return true;
}

std::string folderOf(const std::string& path) {
    // For example "art/hero.atlas" gives "art/", ready for a file name to be appended.
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace lk::skeleton
