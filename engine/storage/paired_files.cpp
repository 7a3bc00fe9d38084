/*
 * Commits a set of files through a marker whose existence alone decides the outcome; its text is
 * not read back here. Writing and settling share one rename pass, which skips paths with no staged
 * file and so can be repeated after a partial run. Both must be given the same marker and paths,
 * since settling takes the set from its caller.
 */
#include "engine/storage/paired_files.h"

#include "engine/base/log.h"
#include "engine/storage/file_utils.h"

namespace lk::storage {
namespace {

const char* kTag = "files";

void removeStaged(const std::vector<FileBytes>& files) {
    for (const FileBytes& file : files) FileUtils::instance().remove(stagedName(file.path));
}

// Moves every staged file that is still there over its path.
bool finishRenames(const std::vector<std::string>& paths) {
    auto& files = FileUtils::instance();
    bool all = true;
    // The rename stands before `&& all`, so one failure does not stop the remaining files from
    // being tried.
    for (const std::string& path : paths)
        if (files.isRegularFile(stagedName(path))) all = files.rename(stagedName(path), path) && all;
    return all;
}

}  // namespace

std::string stagedName(const std::string& path) { return path + ".new"; }

bool writeFilesTogether(const std::string& marker, const std::vector<FileBytes>& files) {
    auto& io = FileUtils::instance();
    // Checked for the whole set before anything is staged, so a refusal leaves no new staged file
    // behind.
    for (const FileBytes& file : files) {
        if (!file.bytes.empty()) continue;
        LK_LOGE(kTag, "nothing to write to %s; the files there stay", file.path.c_str());
        return false;
    }
    for (const FileBytes& file : files) {
        if (io.writeBytes(stagedName(file.path), file.bytes)) continue;
        removeStaged(files);
        return false;
    }
    std::string names;
    std::vector<std::string> paths;
    for (const FileBytes& file : files) {
        names += file.path + "\n";
        paths.push_back(file.path);
    }
    if (!io.writeText(marker, names)) {
        removeStaged(files);
        return false;
    }
    // The new set stands from here on; a cut-off rename is finished by the next settle.
    if (!finishRenames(paths)) return false;
    // The marker goes last: if it were removed earlier, a cut-off would make settleFiles delete
    // staged files that still wait for their rename.
    return io.remove(marker);
}

bool settleFiles(const std::string& marker, const std::vector<std::string>& paths) {
    auto& io = FileUtils::instance();
    if (io.isRegularFile(marker)) {
        finishRenames(paths);
        io.remove(marker);
        LK_LOGW(kTag, "finished a write of %s that was cut off", marker.c_str());
        return true;
    }
    bool removed = false;
    for (const std::string& path : paths)
        if (io.isRegularFile(stagedName(path))) removed = io.remove(stagedName(path)) || removed;
    if (removed) LK_LOGW(kTag, "threw away an unfinished write of %s", marker.c_str());
    return removed;
}

}  // namespace lk::storage
